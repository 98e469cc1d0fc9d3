// SPDX-License-Identifier: GPL-2.0-or-later
// Image memory: the limit counts the blocks held, a wrong size or a second
// free cannot corrupt the count, and what is left is released at the end.
#include <gtest/gtest.h>

#include "platform/image_memory.h"
#include "platform/machine.h"

class ImageMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::ResetMachine(); }
  void TearDown() override { platform::ResetMachine(); }
};

TEST_F(ImageMemoryTest, LimitCountsWhatIsHeldAtOnce) {
  platform::SetImageMemoryLimit(1000);
  void* a = GetImageMemory(600);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(GetImageMemory(401), nullptr);
  void* b = GetImageMemory(400);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(platform::ImageMemoryInUse(), 1000u);
  FreeImageMemory(a, 600);
  EXPECT_EQ(platform::ImageMemoryInUse(), 400u);
  EXPECT_EQ(GetImageMemory(static_cast<std::size_t>(-1)), nullptr);  // no wrap-around
  FreeImageMemory(b, 400);
  EXPECT_EQ(platform::ImageMemoryInUse(), 0u);
}

TEST_F(ImageMemoryTest, WrongSizeSecondFreeAndStrangersLeaveTheCountIntact) {
  void* a = GetImageMemory(300);
  void* b = GetImageMemory(200);
  int stranger = 0;
  FreeImageMemory(a, 5);  // the size handed out counts
  FreeImageMemory(a, 300);
  FreeImageMemory(&stranger, 100);
  FreeImageMemory(nullptr, 100);
  EXPECT_EQ(platform::ImageMemoryInUse(), 200u);
  platform::ReleaseAllImageMemory();
  EXPECT_EQ(platform::ImageMemoryInUse(), 0u);
  FreeImageMemory(b, 200);  // already released with the rest
  EXPECT_EQ(platform::ImageMemoryInUse(), 0u);
}
