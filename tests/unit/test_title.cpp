// SPDX-License-Identifier: GPL-2.0-or-later
// Title screen: the gliding pairs' frame sequence, the prompt colours, the key
// test once per frame and once per pass, and the sprite buffers.
#include <gtest/gtest.h>

#include <set>

#include "lessons/title_motion.h"
#include "lessons/title_screen.h"
#include "null_backend.h"
#include "platform/graph.h"
#include "platform/image_memory.h"
#include "platform/keyboard_feed.h"
#include "platform/program_exit.h"

TEST(TitleMotion, PairsTurnAfter116FramesAndPassEndsAfter236AtTheEdge) {
  TitlePass pass = StartTitlePass();
  int frames = 0;
  while (pass.closing) {
    ASSERT_TRUE(StepTitlePass(pass));
    ASSERT_GE(pass.xR - pass.xL, 48) << "pairs overlap at frame " << frames + 1;
    ++frames;
    if (frames == 116) {
      EXPECT_EQ(pass.xL, 272);
      EXPECT_EQ(pass.xR, 320);
      EXPECT_TRUE(pass.closing);
    }
  }
  EXPECT_EQ(frames, 117) << "the turn is seen at the start of the frame after 116";
  while (StepTitlePass(pass)) ++frames;
  ++frames;  // the last frame is drawn too
  EXPECT_EQ(frames, 236);
  EXPECT_EQ(pass.xL, 24);
  EXPECT_EQ(pass.xR, 568);
}

TEST(TitleMotion, StepsSlowDownByThresholdsBothWays) {
  // (frame, step taken in that frame)
  const std::pair<int, int> expected[] = {{1, 3},    {24, 3},   {25, 2},   {102, 2},
                                          {103, 1},  {116, 1},  {117, -1}, {133, -1},
                                          {134, -2}, {211, -2}, {212, -3}, {236, -3}};
  TitlePass pass = StartTitlePass();
  int before = pass.xL;
  size_t next = 0;
  for (int frame = 1; frame <= 236 && next < std::size(expected); ++frame) {
    StepTitlePass(pass);
    if (frame == expected[next].first) {
      EXPECT_EQ(pass.xL - before, expected[next].second) << "frame " << frame;
      ++next;
    }
    before = pass.xL;
  }
  EXPECT_EQ(next, std::size(expected));
}

TEST(TitleMotion, PromptColourCyclesThroughAllButZeroAndSeven) {
  const int first[] = {2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 1, 2};
  int c = 1;
  for (int want : first) {
    c = NextPromptColour(c);
    EXPECT_EQ(c, want);
  }
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) seen.insert(c = NextPromptColour(c));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15}));
}

// A backend whose n-th keyboard test finds a key, counting the frames paced.
class KeyAtIdlePoint : public NullBackend {
 public:
  int key_at = 1;
  int frames = 0;
  void IdlePoint() override {
    if (++idle_points == key_at) platform::PushKey('5');
  }
  void Pace(double) override { ++frames; }
};

class TitleScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { StartFresh(backend); }
  void TearDown() override { platform::ResetMachine(); }
  KeyAtIdlePoint backend;
};

TEST_F(TitleScreenTest, KeyIsTestedOncePerFrameAndOnceAfterEachPassAndLeftUnread) {
  // (idle point at which the key arrives, frames drawn)
  const std::pair<int, int> cases[] = {{1, 1}, {100, 100}, {236, 236}, {237, 236}, {238, 237}};
  for (auto [key_at, frames] : cases) {
    backend.key_at = key_at;
    backend.idle_points = backend.frames = 0;
    platform::ClearKeyboard();
    ShowTitleScreen();
    EXPECT_EQ(backend.frames, frames) << "key at idle point " << key_at;
    EXPECT_EQ(platform::KeystrokesWaiting(), 1) << "the key was read";
    EXPECT_EQ(platform::ImageMemoryInUse(), 0u) << "sprite buffers not freed";
  }
}

TEST_F(TitleScreenTest, MissingSpriteMemoryEndsTheProgramWithCodeZero) {
  // Enough for none, then enough for the first sprite only.
  for (long long limit : {0LL, static_cast<long long>(ImageSize(86, 357, 116, 383))}) {
    platform::SetImageMemoryLimit(limit);
    try {
      ShowTitleScreen();
      ADD_FAILURE() << "the title screen ran without its sprites (limit " << limit << ")";
    } catch (const platform::ProgramExit& e) {
      EXPECT_EQ(e.code, 0);
    }
    EXPECT_EQ(platform::ImageMemoryInUse(), 0u);
    EXPECT_EQ(backend.frames, 0);
  }
}
