// SPDX-License-Identifier: GPL-2.0-or-later
// Keys typed for the user (a link's or --open's menu digits): none before the
// program has read its first key, then one at each keyboard test that finds
// the buffer empty, each in place of that test's idle point.
#include <gtest/gtest.h>

#include "platform/keyboard_feed.h"
#include "tests/unit/null_backend.h"

namespace {

using TypedForTheUser = NullBackendTest;  // its reset forgets the keys typed for the user

TEST_F(TypedForTheUser, OneKeyAtEachTestOnceAKeyHasBeenRead) {
  platform::ClearKeyboard();
  platform::TypeAfterFirstKey("12");
  platform::PushKey(' ');  // the key that ends the title screen
  EXPECT_EQ(ReadKey(), ' ');
  ASSERT_TRUE(KeyPressed());
  EXPECT_EQ(platform::KeystrokesWaiting(), 1) << "typed one at a time";
  EXPECT_EQ(ReadKey(), '1');
  EXPECT_EQ(ReadKey(), '2');
  EXPECT_EQ(backend.idle_points, 0);
  EXPECT_FALSE(KeyPressed()) << "all typed: the test is an idle point again";
  EXPECT_EQ(backend.idle_points, 1);
}

}  // namespace
