// SPDX-License-Identifier: GPL-2.0-or-later
// The laws behind the explorers' counting experiments: Poisson's and the
// binomial law against values worked out by hand and against samples drawn
// with a fixed seed; the half-life read from a fitted slope; the share of an
// alpha beam a detector catches against Rutherford's 1 / sin⁴(θ/2) and
// against a count over a fine grid of aims; hydrogen's series limits against
// n² / R_H.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "physics/counting.h"
#include "physics/decay.h"
#include "physics/hydrogen.h"
#include "physics/rutherford.h"
#include "platform/random.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

TEST(CountingLaws, ChancesAgainstValuesWorkedByHand) {
  EXPECT_NEAR(BinomialChance(3, 10, 0.5), 120.0 / 1024, 1e-12);
  EXPECT_NEAR(BinomialChance(0, 400, 0.01), std::pow(0.99, 400), 1e-12);
  EXPECT_NEAR(PoissonChance(0, 2), std::exp(-2.0), 1e-12);
  EXPECT_NEAR(PoissonChance(3, 2), 8.0 / 6 * std::exp(-2.0), 1e-12);
  // The edges: impossible counts, certain chances, no events expected.
  EXPECT_EQ(BinomialChance(-1, 10, 0.5), 0);
  EXPECT_EQ(BinomialChance(11, 10, 0.5), 0);
  EXPECT_EQ(BinomialChance(0, 10, 0), 1);
  EXPECT_EQ(BinomialChance(10, 10, 1), 1);
  EXPECT_EQ(PoissonChance(0, 0), 1);
  EXPECT_EQ(PoissonChance(1, 0), 0);
  // A large sample: the law sums to one and its mean is n p.
  double sum = 0, mean = 0;
  for (int k = 0; k <= 2500; ++k) {
    sum += BinomialChance(k, 2500, 0.0228);
    mean += k * BinomialChance(k, 2500, 0.0228);
  }
  EXPECT_NEAR(sum, 1, 1e-9);
  EXPECT_NEAR(mean, 2500 * 0.0228, 1e-6);
}

// Mean and spread of many draws, within loose bounds of the law's.
struct Moments {
  double mean, variance;
};
template <typename Draw>
Moments MomentsOf(int draws, Draw draw) {
  double sum = 0, squares = 0;
  for (int i = 0; i < draws; ++i) {
    const double x = draw();
    sum += x;
    squares += x * x;
  }
  const double mean = sum / draws;
  return {mean, squares / draws - mean * mean};
}

TEST(CountingLaws, PoissonDrawsHaveTheLawsMeanAndSpread) {
  platform::SetFixedSeed(11);
  Randomize();
  for (double mean : {0.3, 4.0, 29.0, 31.0, 400.0}) {
    const Moments m = MomentsOf(20000, [mean] { return PoissonDraw(mean, Random); });
    EXPECT_NEAR(m.mean, mean, 4 * std::sqrt(mean / 20000)) << mean;
    EXPECT_NEAR(m.variance, mean, 0.05 * mean) << mean;
  }
  EXPECT_EQ(PoissonDraw(0, Random), 0);
}

// The decays of one tick among n nuclei are binomial: n p on average, spread n p (1 - p).
TEST(CountingLaws, DecaysInATickFollowTheBinomialLaw) {
  platform::SetFixedSeed(5);
  Randomize();
  const double p = DecayChancePerTick(1, 1.0 / 30);
  DecaySample sample(2500, Random);
  const Moments m = MomentsOf(600, [&] {
    sample.Reset();
    return static_cast<double>(sample.Tick(p).size());
  });
  EXPECT_NEAR(m.mean, 2500 * p, 4 * std::sqrt(2500 * p / 600));
  EXPECT_NEAR(m.variance, 2500 * p * (1 - p), 0.2 * 2500 * p);
}

TEST(CountingLaws, HalfLifeFromTheSlopeOfTheCounts) {
  // Counts that follow the law exactly give its half-life back.
  std::vector<int> exact;
  for (int i = 0; i < 16; ++i)
    exact.push_back(static_cast<int>(std::lround(1e6 * std::exp2(-i * 0.5))));
  EXPECT_NEAR(HalfLifeFromCounts(exact, 1.25), 2.5, 1e-3);
  // Too little to fit, or counts that do not fall.
  EXPECT_TRUE(std::isnan(HalfLifeFromCounts({}, 1)));
  EXPECT_TRUE(std::isnan(HalfLifeFromCounts({40, 0, 0}, 1)));
  EXPECT_TRUE(std::isnan(HalfLifeFromCounts({40, 40, 40}, 1)));
  // A sample of 2500 run for 8 half-lives of 5 s, counted each quarter half-life.
  platform::SetFixedSeed(3);
  Randomize();
  DecaySample sample(2500, Random);
  const double tick = 1.0 / 30, chance = DecayChancePerTick(5, tick);
  std::vector<int> counts(32, 0);
  for (int t = 0; t < 1200; ++t)
    counts[t * 32 / 1200] += static_cast<int>(sample.Tick(chance).size());
  EXPECT_NEAR(HalfLifeFromCounts(counts, 1.25), 5, 0.4);
}

TEST(BeamAndDetector, TheImpactForAnAngleUndoesTheAngle) {
  for (double b : {0.5, 10.0, 45.5, 300.0}) {
    EXPECT_NEAR(ImpactForAngleFm(ScatteringAngleRad(b, 45.5), 45.5), b, 1e-9 * b) << b;
  }
}

// A narrow window's share goes as 1 / sin⁴(θ/2); the relative law is 1 at 90°.
TEST(BeamAndDetector, ANarrowDetectorCountsAsRutherfordsLaw) {
  EXPECT_NEAR(RutherfordLawRelative(90 * kDegree), 1, 1e-12);
  const double w = 0.25 * kDegree, d = 45.5, reach = 3650;
  const double at90 = DetectorShareNuclear(90 * kDegree, w, d, reach);
  for (int deg : {20, 45, 60, 120, 150, 170}) {
    const double ratio = DetectorShareNuclear(deg * kDegree, w, d, reach) / at90;
    EXPECT_NEAR(ratio / RutherfordLawRelative(deg * kDegree), 1, 0.01) << deg;
  }
}

// The share against aims over a fine grid of the disc each nucleus has: b²
// evenly spread, directions around the beam evenly spread.
TEST(BeamAndDetector, TheShareMatchesACountOverAFineGridOfAims) {
  const double w = 2.5 * kDegree, d = 45.5, reach = 3650;
  for (int deg : {10, 40, 90, 160}) {
    const double centre = deg * kDegree;
    const double around = std::min(1.0, w / std::sin(centre) / std::numbers::pi);
    // Only aims near b(θ) can land in the window: count over that ring alone.
    const double b_far = ImpactForAngleFm(centre - w - 0.01, d);
    const double b_near = ImpactForAngleFm(std::min(centre + w + 0.01, std::numbers::pi), d);
    const int steps = 200000;
    double caught = 0;
    for (int i = 0; i < steps; ++i) {
      const double b2 = b_near * b_near + (i + 0.5) / steps * (b_far * b_far - b_near * b_near);
      const double theta = ScatteringAngleRad(std::sqrt(b2), d);
      if (std::abs(theta - centre) <= w) caught += 1;
    }
    const double share =
        caught / steps * (b_far * b_far - b_near * b_near) / (reach * reach) * around;
    EXPECT_NEAR(DetectorShareNuclear(centre, w, d, reach) / share, 1, 0.002) << deg;
  }
}

TEST(BeamAndDetector, SpreadChargeTurnsAlphasByADegreeOrSo) {
  const double w = 2.5 * kDegree, typical = 1 * kDegree;
  // Rayleigh's law: a share 1 - e^(-1/2) within the most likely angle.
  EXPECT_NEAR(DetectorShareSpread(0.5 * w, 0.5 * w, typical) /
                  std::min(1.0, 0.5 * w / std::sin(0.5 * w) / std::numbers::pi),
              1 - std::exp(-std::pow(w / typical, 2) / 2), 1e-12);
  EXPECT_LT(DetectorShareSpread(10 * kDegree, w, typical), 1e-12);
  EXPECT_GT(DetectorShareNuclear(10 * kDegree, w, 45.5, 3650), 1e-4);
}

// n² / R_H with R_H = R∞ / (1 + m_e/m_p): 91.1763 nm for the ground level;
// NIST's ionisation energy of hydrogen, 13.598434 eV, puts it at 91.1753 nm.
TEST(HydrogenSeries, LimitsAtNSquaredOverTheRydbergConstant) {
  EXPECT_NEAR(SeriesLimitVacuumNm(1), 1239.841984 / 13.598434, 0.0005);
  for (int n = 1; n <= 6; ++n) {
    // The fine structure binds each level a little more, by a few parts in 10^5.
    EXPECT_NEAR(SeriesLimitVacuumNm(n) / (91.17634 * n * n), 1, 2e-5) << n;
    // A line from level m lies at the limit times 1 / (1 - n²/m²).
    EXPECT_NEAR(HydrogenLineVacuumNm(60, n) / SeriesLimitVacuumNm(n), 1 / (1 - n * n / 3600.0),
                1e-6)
        << n;
  }
}

}  // namespace
