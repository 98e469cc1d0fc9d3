// SPDX-License-Identifier: GPL-2.0-or-later
// The backends' shared glue (platform/backend_kit.h): a key action fed to the
// buffer or left to the backend, the leading finger among several, the quiet
// idle points, and when a present has something to show.
#include <gtest/gtest.h>

#include "platform/backend_kit.h"
#include "platform/framebuffer.h"
#include "platform/keyboard_feed.h"
#include "platform/machine.h"
#include "platform/mouse_feed.h"
#include "platform/touch.h"
#include "tests/unit/null_backend.h"

namespace {

using platform::KeyAction;

class BackendKit : public ::testing::Test {
 protected:
  void SetUp() override { StartFresh(backend); }
  void TearDown() override { platform::ResetMachine(); }
  NullBackend backend;
};

TEST_F(BackendKit, CodesAndExtendedKeysGoToTheBufferTheRestToTheBackend) {
  EXPECT_TRUE(platform::FeedKey({KeyAction::Code, 'a'}));
  EXPECT_TRUE(platform::FeedKey({KeyAction::Extended, 0x48}));
  for (KeyAction::Kind kind :
       {KeyAction::None, KeyAction::ToggleFullscreen, KeyAction::Screenshot}) {
    EXPECT_FALSE(platform::FeedKey({kind, 'x'})) << kind;
  }
  EXPECT_EQ(platform::KeystrokesWaiting(), 2);
  EXPECT_EQ(ReadKey(), 'a');
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_EQ(ReadKey(), 0x48);
}

// A second finger's touches, its lift and its cancel leave the first one's
// gesture alone; the first one's lift taps where it went down.
TEST_F(BackendKit, TheFirstFingerDownLeads) {
  platform::LeadingFinger finger;
  finger.Down(7, 100, 100, 0);
  finger.Down(8, 300, 300, 5);
  finger.Move(8, 320, 320, 10);
  finger.Up(8, 320, 320, 15);
  finger.Cancel(8);
  EXPECT_TRUE(finger.gesture().FingerDown());
  EXPECT_EQ(platform::Mouse().x, platform::kScreenWidth / 2);  // no drag moved the pointer
  finger.Up(7, 101, 101, 20);
  EXPECT_FALSE(finger.gesture().FingerDown());
  EXPECT_EQ(platform::TakeTapButtons(), platform::kLeftButtonBit);
  // Lifted: the next finger down leads, and its own cancel ends its gesture.
  finger.Down(8, 50, 50, 30);
  finger.Cancel(8);
  EXPECT_FALSE(finger.gesture().FingerDown());
}

TEST_F(BackendKit, AnIdlePointIsQuietOnlyWithoutInputAndWithoutANewPicture) {
  platform::IdleQuiet quiet;
  EXPECT_FALSE(quiet.Take(1));  // the first one: all is new
  EXPECT_TRUE(quiet.Take(1));
  EXPECT_TRUE(quiet.Take(1));
  EXPECT_EQ(quiet.run(), 2);
  quiet.Activity();
  EXPECT_FALSE(quiet.Take(1));
  EXPECT_EQ(quiet.run(), 0);
  EXPECT_TRUE(quiet.Take(1));
  EXPECT_FALSE(quiet.Take(2));  // the picture changed
}

TEST_F(BackendKit, APresentIsDueForTheFramebuffersChangesOrTheArrows) {
  platform::Screen().changed.Clear();
  const platform::CursorSpot hidden{};
  EXPECT_FALSE(platform::PictureChanged(hidden, hidden));
  const platform::CursorSpot at{true, 10, 20}, moved{true, 11, 20};
  EXPECT_TRUE(platform::PictureChanged(hidden, at));
  EXPECT_TRUE(platform::PictureChanged(at, moved));
  EXPECT_FALSE(platform::PictureChanged(at, at));
  platform::Screen().changed.Add(0, 0, 4, 4);
  EXPECT_TRUE(platform::PictureChanged(at, at));
  // The arrow the driver shows, unless the backend does not draw it.
  EXPECT_FALSE(platform::CursorOfMouse(false).shown);
  EXPECT_EQ(platform::CursorOfMouse().shown, platform::MouseCursorVisible());
}

}  // namespace
