// SPDX-License-Identifier: GPL-2.0-or-later
// Nucleus animation: the box operations, the drop frame table, where particles
// may be placed and how many, the free neutrons, what is cleared, and the
// sprite buffers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "lessons/drop_model.h"
#include "lessons/nucleus_animation.h"
#include "lessons/screen_box.h"
#include "null_backend.h"
#include "platform/framebuffer.h"
#include "platform/graph.h"
#include "platform/image_memory.h"
#include "platform/program_exit.h"
#include "platform/random.h"

namespace {

// Compares squared distances, so a point exactly r pixels away counts as outside. It takes a bare
// centre and radius instead of a ScreenBox, which keeps the particle checks below independent of
// InsideCircle.
bool WithinCircle(int x, int y, int cx, int cy, int r) {
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r;
}

}  // namespace

TEST(ScreenBox, InsideCircleIsStrictUsesTheWidthAndHandlesFarPoints) {
  // The initialisers run top, bottom, left, right. Half the width gives the radius, so (376, 290),
  // 56 pixels from the centre, is just outside, while (359, 329) is inside because 39² + 39² =
  // 3042 is below 56² = 3136. For the tall box, half the height would be 20 and would wrongly
  // admit (5, 36). The points 200 pixels away guard against narrow arithmetic: 200² = 40000 wraps
  // to -25536 in 16 bits, which would pass as inside.
  const ScreenBox nucleus{234, 346, 264, 376};  // centre (320, 290), radius 56
  const ScreenBox tall{0, 40, 0, 10};           // centre (5, 20), radius 5
  struct Case {
    int x, y;
    ScreenBox box;
    bool inside;
  } cases[] = {
      {320, 290, nucleus, true},  {375, 290, nucleus, true},  {376, 290, nucleus, false},
      {264, 290, nucleus, false}, {320, 234, nucleus, false}, {359, 329, nucleus, true},
      {360, 330, nucleus, false}, {5, 24, tall, true},        {5, 25, tall, false},
      {5, 36, tall, false},       {520, 290, nucleus, false}, {320, 490, nucleus, false},
      {120, 90, nucleus, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InsideCircle(c.x, c.y, c.box), c.inside) << "(" << c.x << ", " << c.y << ")";
}

TEST(DropModel, FrameTableGivesSeparationNeckAndCount) {
  // frame: sep, half, small centre x, large centre x, neck, particles
  const int table[11][6] = {
      {13, 6, 313, 325, 44, 100},  {27, 13, 306, 332, 39, 100},  {41, 20, 299, 339, 34, 100},
      {54, 27, 292, 346, 30, 100}, {68, 34, 285, 353, 25, 100},  {82, 41, 278, 360, 20, 100},
      {95, 47, 272, 366, 15, 100}, {109, 54, 265, 373, 10, 100}, {123, 61, 258, 380, 5, 100},
      {137, 68, 251, 387, 0, 100}, {150, 75, 244, 394, 0, 120},
  };
  // Frames count from 1 and table rows from 0. The expected centres lie evenly about x = 319:
  // frame 11 has half 75, giving 319 - 75 = 244 and 319 + 75 = 394. Since half drops the fraction
  // of sep / 2, frame 1 (sep 13, half 6) has its centres 12 apart, not 13.
  for (int i = 1; i <= kDropFrames; ++i) {
    const int* row = table[i - 1];
    DropFrame f = DropFrameFor(i);
    EXPECT_EQ(f.sep, row[0]) << "frame " << i;
    EXPECT_EQ(f.half, row[1]) << "frame " << i;
    EXPECT_EQ(f.neck, row[4]) << "frame " << i;
    EXPECT_EQ(f.target, row[5]) << "frame " << i;
    // The centre is recovered from the box as its left edge plus the radius, 39 for the small
    // fragment and 49 for the large one. The width checks below confirm that these are half of 78
    // and 98.
    EXPECT_EQ(f.small_fragment.Left + 39, row[2]) << "frame " << i;
    EXPECT_EQ(f.large_fragment.Left + 49, row[3]) << "frame " << i;
    EXPECT_EQ(f.small_fragment.Right - f.small_fragment.Left, 78);
    EXPECT_EQ(f.large_fragment.Right - f.large_fragment.Left, 98);
    EXPECT_EQ(f.small_fragment.Top + 39, 285);
  }
}

TEST(DropModel, PointsFarFromBothFragmentsAreRejectedOnceTheNeckIsGone) {
  // With a neck of 0 the band test |y - 285| < 0 can't hold, so just the two circles accept
  // points. (442, 285) is 48 from the large centre and passes; (319, 285) is 75 from both and
  // fails. (443, 333) and (195, 237) each lie 199 pixels across from the farther centre, where
  // 199² = 39601 would overflow 16 bits.
  DropFrame last = DropFrameFor(11);  // small (244, 285) r 39, large (394, 285) r 49
  EXPECT_TRUE(AcceptDropPoint(last, 442, 285));
  EXPECT_TRUE(AcceptDropPoint(last, 206, 285));
  EXPECT_FALSE(AcceptDropPoint(last, 319, 285)) << "between the fragments";
  EXPECT_FALSE(AcceptDropPoint(last, 443, 333)) << "199 pixels from the small centre";
  EXPECT_FALSE(AcceptDropPoint(last, 195, 237));
  DropFrame first = DropFrameFor(1);
  // At x = 200 the point is over 100 pixels from either centre, so it can pass through the neck
  // band alone. The band has no limit on x here and is strict on y: 43 is below the neck of 44, 44
  // is not.
  EXPECT_TRUE(AcceptDropPoint(first, 200, 285 + 43)) << "inside the neck band";
  EXPECT_FALSE(AcceptDropPoint(first, 200, 285 + 44));
}

TEST(DropModel, EveryPictureHoldsItsCountOfParticlesInsideItsShape) {
  for (uint32_t seed : {1u, 2u, 77u, 4096u}) {
    platform::SetFixedSeed(seed);
    Randomize();
    ParticleSet set;
    PlaceNucleusParticles(set);
    // Fatal on a wrong count, because the loop below uses it to index the items.
    ASSERT_EQ(set.count, 100);
    for (int k = 0; k < set.count; ++k)
      EXPECT_TRUE(WithinCircle(set.items[k].x, set.items[k].y, 320, 290, 56));

    // (small centre x, large centre x, neck) for frames 1..11
    const int shape[11][3] = {{313, 325, 44}, {306, 332, 39}, {299, 339, 34}, {292, 346, 30},
                              {285, 353, 25}, {278, 360, 20}, {272, 366, 15}, {265, 373, 10},
                              {258, 380, 5},  {251, 387, 0},  {244, 394, 0}};
    for (int i = 1; i <= kDropFrames; ++i) {
      // The same set is filled again for each frame, so placing must replace the earlier particles
      // and their count. Adding to them would give 200 at frame 1.
      PlaceDropParticles(DropFrameFor(i), set);
      ASSERT_EQ(set.count, i == 11 ? 120 : 100) << "frame " << i;
      const int* s = shape[i - 1];
      int proton_only = 0;
      for (int k = 0; k < set.count; ++k) {
        int x = set.items[k].x, y = set.items[k].y;
        // A particle may lie in either fragment or in the neck band. In frames 10 and 11 the neck
        // is 0, so the last term is false and the circles alone decide.
        bool allowed = WithinCircle(x, y, s[0], 285, 39) || WithinCircle(x, y, s[1], 285, 49) ||
                       std::abs(y - 285) < s[2];
        EXPECT_TRUE(allowed) << "frame " << i << " seed " << seed << ": (" << x << ", " << y << ")";
        proton_only += set.items[k].proton_only;
      }
      // Which particles carry the flag varies with the seed, so the test asks just for a mixture:
      // at least one with it and at least one without.
      EXPECT_GT(proton_only, 0);
      EXPECT_LT(proton_only, set.count);
    }
  }
}

// Records, at every paced step, what the animation has drawn so far.
class RecordingBackend : public NullBackend {
 public:
  struct Step {
    int outside_changed;   // pixels outside the stage, legend and scratch boxes
    int stage_marked;      // marker pixels left inside the stage
    uint8_t free_neutron;  // centre of the lowest free neutron (359, 375)
  };
  std::vector<Step> steps;

  // The bounds are inclusive. The scratch area ends at x = 18 and the stage begins at 19, so they
  // touch without sharing a pixel.
  static bool Exempt(int x, int y) {
    bool stage = x >= 19 && x <= 479 && y >= 220 && y <= 400;
    bool scratch = x <= 18 && y >= 220 && y <= 257;
    bool legend = x >= 300 && x <= 600 && y >= 140 && y <= 192;
    return stage || scratch || legend;
  }
  // Takes the place of the timed wait and scans the whole screen at that moment, so each entry in
  // steps is a snapshot of one paced step.
  void Pace(double) override {
    const auto& px = platform::Screen().pixels;
    Step s{0, 0, px[375 * platform::kScreenWidth + 359]};
    for (int y = 0; y < platform::kScreenHeight; ++y)
      for (int x = 0; x < platform::kScreenWidth; ++x) {
        uint8_t p = px[static_cast<size_t>(y) * platform::kScreenWidth + x];
        // The two counters read the marker in opposite ways: inside the stage a surviving marker
        // means the area was not cleared, while outside the exempt boxes a missing marker means
        // something was drawn there. Scratch and legend pixels add to neither.
        if (Exempt(x, y))
          s.stage_marked += (p == kMarker && x >= 19 && x <= 479 && y >= 220 && y <= 400);
        else
          s.outside_changed += (p != kMarker);
      }
    steps.push_back(s);
  }
  // The checks need a colour the animation does not leave on the stage. Drawing in colour 5
  // outside the stage would also go unnoticed.
  static constexpr uint8_t kMarker = 5;
};

class FissionAnimationTest : public ::testing::Test {
 protected:
  // The order matters: the marker fill covers the whole screen, so the scratch area has to be set
  // to 0 after it.
  void SetUp() override {
    StartFresh(backend);
    platform::Screen().pixels.fill(RecordingBackend::kMarker);
    for (int y = 220; y <= 257; ++y)  // the sprites are drawn on the background colour
      for (int x = 0; x <= 18; ++x) platform::Screen().pixels[y * platform::kScreenWidth + x] = 0;
  }
  void TearDown() override { platform::ResetMachine(); }
  RecordingBackend backend;
};

TEST_F(FissionAnimationTest, OnlyTheStageIsClearedAndFreeNeutronsShowInFrames9To11) {
  platform::SetFixedSeed(3);
  AnimateFission();
  // Fatal because the subtraction below is unsigned and would wrap with fewer than eleven steps.
  ASSERT_GE(backend.steps.size(), 11u);
  for (const auto& s : backend.steps) EXPECT_EQ(s.outside_changed, 0);
  // The drop frames are the last eleven paced steps.
  size_t first = backend.steps.size() - 11;
  for (int i = 1; i <= 11; ++i) {
    const auto& s = backend.steps[first + i - 1];
    EXPECT_EQ(s.stage_marked, 0) << "frame " << i << " did not clear the stage";
    EXPECT_EQ(s.free_neutron, i >= 9 ? 7 : 0) << "frame " << i;
  }
  EXPECT_EQ(platform::ImageMemoryInUse(), 0u);
  // The sprite scratch boxes are wiped again by the XOR put.
  for (int y = 220; y <= 257; ++y)
    for (int x = 0; x <= 18; ++x)
      ASSERT_EQ(platform::Screen().pixels[y * platform::kScreenWidth + x], 0) << x << "," << y;
}

TEST_F(FissionAnimationTest, MissingSpriteMemoryEndsTheProgramWithCodeZero) {
  // A limit of 0 refuses the first sprite. The second limit is the size of one 19 by 19 image, so
  // a first such sprite fits and the next does not, which tests the release of what was already
  // obtained.
  for (long long limit : {0LL, static_cast<long long>(ImageSize(0, 220, 18, 238))}) {
    platform::SetImageMemoryLimit(limit);
    // The program's end arrives as a ProgramExit exception, so the line after the call is reached
    // just when the animation returns normally.
    try {
      AnimateFission();
      ADD_FAILURE() << "the animation ran without its sprites (limit " << limit << ")";
    } catch (const platform::ProgramExit& e) {
      EXPECT_EQ(e.code, 0);
    }
    EXPECT_EQ(platform::ImageMemoryInUse(), 0u);
    EXPECT_TRUE(backend.steps.empty());
  }
}
