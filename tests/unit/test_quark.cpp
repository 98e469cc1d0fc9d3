// SPDX-License-Identifier: GPL-2.0-or-later
// Quark and gluon rules: the quark pair's bounds, a gluon's flight, capture by
// either quark, the pull back, its bound, and the send-out velocities.
#include <gtest/gtest.h>

#include <set>

#include "lessons/gluon_rules.h"
#include "platform/random.h"

TEST(QuarkRules, FarOffsetsArePulledInAndNearOnesDoubled) {
  struct Case {
    QuarkOffset in, out;
  } cases[] = {
      {{25, 25}, {21, 21}},                          // 35.4 rounds to 35, beyond 34
      {{-30, -20}, {-26, -16}}, {{35, 0}, {31, 4}},  // zero counts as "not above zero" and gains 4
      {{24, 24}, {24, 24}},                          // 33.9 rounds to 34, inside
      {{6, 5}, {6, 5}},                              // 7.8 rounds to 8
      {{5, 5}, {10, 10}},                            // 7.07 rounds to 7
      {{3, -4}, {6, -8}},       {{0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    QuarkOffset got = KeepQuarkInBounds(c.in);
    EXPECT_EQ(got.x, c.out.x) << "(" << c.in.x << ", " << c.in.y << ")";
    EXPECT_EQ(got.y, c.out.y) << "(" << c.in.x << ", " << c.in.y << ")";
  }
}

TEST(QuarkRules, JitterStepsAtMostEightOnEachAxisBeforeTheBound) {
  platform::SetFixedSeed(11);
  Randomize();
  std::set<int> steps;
  for (int i = 0; i < 2000; ++i) {
    QuarkOffset q = JitterQuark({20, 10});  // no bound applies from here after any step
    steps.insert(q.x - 20);
    steps.insert(q.y - 10);
  }
  EXPECT_EQ(*steps.begin(), -8);
  EXPECT_EQ(*steps.rbegin(), 8);
  EXPECT_EQ(steps.size(), 17u);
}

TEST(GluonRules, FlightCaptureAndPullBack) {
  const QuarkOffset q{20, 10};
  struct Case {
    const char* what;
    Gluon in;
    int gx, gy, t;  // t < 0: sent out (T in 12..16)
  } cases[] = {
      {"in flight", {10, 10, 2, -3, 3}, 12, 7, 2},
      {"in flight, then bound", {33, 0, 2, 0, 1}, 33, 2, 0},
      {"in flight far out, both axes pulled", {-40, 30, -1, 1, 5}, -39, 29, 4},
      {"caught by the quark", {25, 12, 0, 0, 0}, 20, 10, -1},
      {"caught by the antiquark leaves from the quark", {-15, -5, 0, 0, 0}, 20, 10, -1},
      {"nearer the quark", {20, -30, 0, 0, 0}, 16, -26, 0},  // level on x: still -4
      {"tie goes to the antiquark", {0, 0, 0, 0, 0}, -4, -4, 0},
      {"nearer the antiquark", {-30, -30, 0, 0, 0}, -26, -26, 0},
      {"pulled back beyond the bound", {-40, 0, 0, 0, 0}, -34, -2, 0},
  };
  platform::SetFixedSeed(5);
  Randomize();
  for (const Case& c : cases) {
    Gluon g = c.in;
    UpdateGluon(g, q);
    EXPECT_EQ(g.GX, c.gx) << c.what;
    EXPECT_EQ(g.GY, c.gy) << c.what;
    if (c.t >= 0) {
      EXPECT_EQ(g.T, c.t) << c.what;
    } else {
      EXPECT_GE(g.T, 12) << c.what;
      EXPECT_LE(g.T, 16) << c.what;
    }
  }
}

TEST(GluonRules, SendOutVelocitiesAreNeverZeroAndLargeOnesAreDividedByThree) {
  // quark x and the velocities that may come out: Random(3) + (-x) div 4, not 0,
  // and divided by 3 (truncating) when beyond 6
  struct Case {
    int16_t x;
    std::set<int> velocities;
  } cases[] = {
      {40, {-3, -2}},                 // -10, -9, -8
      {-28, {2, 3}},                  // 7, 8, 9
      {-24, {6, 2}},                  // 6, 7, 8
      {5, {-1, 1}},                   // -1, 0 (chosen again), 1
      {2, {1, 2}},                    // 0 div rounds towards zero
      {0, {1, 2}},    {-34, {2, 3}},  // 8, 9, 10
  };
  platform::SetFixedSeed(9);
  Randomize();
  for (const Case& c : cases) {
    std::set<int> vx, vy, timers;
    for (int i = 0; i < 300; ++i) {
      Gluon g{};
      SendOutGluon(g, {c.x, static_cast<int16_t>(-c.x)});
      EXPECT_EQ(g.GX, c.x);
      EXPECT_EQ(g.GY, -c.x);
      vx.insert(g.VX);
      timers.insert(g.T);
    }
    EXPECT_EQ(vx, c.velocities) << "quark x " << c.x;
    EXPECT_EQ(timers, (std::set<int>{12, 13, 14, 15, 16}));
  }
}
