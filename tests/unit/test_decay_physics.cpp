// SPDX-License-Identifier: GPL-2.0-or-later
// Radioactive decay as the decay explorer runs it: the chance per tick against
// values worked out by hand from 1 - 2^(-tick/T½), and samples driven by the
// program's generator with a fixed seed, whose mean life and survivors after
// one half-life must fall within a few standard deviations of the law.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "physics/decay.h"
#include "platform/random.h"

namespace {

TEST(DecayPhysics, ChancePerTickAndExpectedNumberLeft) {
  struct Case {
    double half_life_s, tick_s, chance;
  };
  const Case cases[] = {{1, 0.05, 0.0340636711},
                        {2, 0.05, 0.0171794015},
                        {5, 0.05, 0.0069075046},
                        {10, 0.05, 0.0034597372},
                        {1, 1, 0.5}};
  for (const Case& c : cases) {
    EXPECT_NEAR(DecayChancePerTick(c.half_life_s, c.tick_s), c.chance, 1e-10) << c.half_life_s;
  }
  EXPECT_DOUBLE_EQ(ExpectedNucleiLeft(400, 5, 0), 400);
  EXPECT_DOUBLE_EQ(ExpectedNucleiLeft(400, 5, 5), 200);
  EXPECT_NEAR(ExpectedNucleiLeft(400, 5, 15), 50, 1e-9);
}

// The binomial spread sqrt(n0 p (1 - p)) with p = 2^(-t/T), and ln 2 / T,
// against values worked out by hand.
TEST(DecayPhysics, SpreadOfTheCountAndTheDecayConstant) {
  struct Case {
    double n0, half_life_s, t_s, spread;
  };
  const Case cases[] = {
      {400, 5, 0, 0}, {400, 5, 5, 10}, {400, 5, 10, 8.6602540378}, {100, 1, 1, 5}};
  for (const Case& c : cases) {
    EXPECT_NEAR(NucleiLeftSpread(c.n0, c.half_life_s, c.t_s), c.spread, 1e-9) << c.t_s;
  }
  EXPECT_NEAR(DecayConstantPerS(20), 0.0346573590, 1e-9);
}

// The one-sigma band holds about two runs in three: 100 seeded runs of 400
// nuclei for one half-life, in the explorer's ticks.
TEST(DecayPhysics, AboutTwoRunsInThreeEndWithinOneSpread) {
  platform::SetFixedSeed(11);
  Randomize();
  const double chance = DecayChancePerTick(5, 1.0 / 30);
  const double spread = NucleiLeftSpread(400, 5, 5);
  int within = 0;
  for (int run = 0; run < 100; ++run) {
    DecaySample sample(400, Random);
    for (int tick = 0; tick < 150; ++tick) sample.Tick(chance);
    within += std::abs(sample.left() - 200) <= spread;
  }
  EXPECT_GE(within, 55);
  EXPECT_LE(within, 82);
}

// Each tick's decays are reported once, the count left follows them, and a
// reset brings every nucleus back.
TEST(DecayPhysics, ASampleCountsItsDecaysAndResets) {
  platform::SetFixedSeed(7);
  Randomize();
  DecaySample sample(400, Random);
  int reported = 0;
  for (int tick = 0; tick < 200; ++tick) {
    for (int i : sample.Tick(0.05)) {
      EXPECT_FALSE(sample.intact(i));
      ++reported;
    }
    EXPECT_EQ(sample.left(), 400 - reported);
  }
  EXPECT_GT(reported, 380);  // 400 × (1 - 0.95^200) = 399.99 expected
  EXPECT_TRUE(sample.Tick(0.0).empty());
  const int before = sample.left();
  EXPECT_EQ(static_cast<int>(sample.Tick(1.0).size()), before);
  EXPECT_EQ(sample.left(), 0);
  sample.Reset();
  EXPECT_EQ(sample.left(), 400);
  for (int i = 0; i < 400; ++i) EXPECT_TRUE(sample.intact(i));
}

// The life of a nucleus in ticks is geometric: mean tick / chance, standard
// deviation nearly the same. Over 20 000 nuclei the mean life lies within
// 4 standard errors (about 3 %) of that, and well away from a law that is off
// by half a tick; after one half-life half the nuclei are left, within 4
// binomial standard deviations.
TEST(DecayPhysics, LongRunMeanLifeAndHalfLifeWithAFixedSeed) {
  constexpr double kHalfLife = 1.0, kTick = 0.05;
  constexpr int kNuclei = 20000, kTicksPerHalfLife = 20;
  const double chance = DecayChancePerTick(kHalfLife, kTick);
  for (uint32_t seed : {1u, 2026u}) {
    SCOPED_TRACE(seed);
    platform::SetFixedSeed(seed);
    Randomize();
    DecaySample sample(kNuclei, Random);
    double life_sum = 0;
    int left_after_half_life = -1;
    for (int tick = 1; sample.left() > 0 && tick < 100000; ++tick) {
      life_sum += kTick * tick * static_cast<double>(sample.Tick(chance).size());
      if (tick == kTicksPerHalfLife) left_after_half_life = sample.left();
    }
    ASSERT_EQ(sample.left(), 0);
    const double expected_mean = kTick / chance;  // 1.468 s; τ = T½ / ln 2 = 1.443 s
    const double standard_error = expected_mean / std::sqrt(kNuclei);
    EXPECT_NEAR(life_sum / kNuclei, expected_mean, 4 * standard_error);
    EXPECT_NEAR(left_after_half_life, kNuclei / 2.0, 4 * std::sqrt(kNuclei * 0.25));
  }
}

// The same seed gives the same run, tick for tick.
TEST(DecayPhysics, AFixedSeedRepeatsARun) {
  auto run = [] {
    platform::SetFixedSeed(99);
    Randomize();
    DecaySample sample(400, Random);
    std::vector<int> order;
    while (sample.left() > 0) {
      for (int i : sample.Tick(0.1)) order.push_back(i);
      order.push_back(-1);
    }
    return order;
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
