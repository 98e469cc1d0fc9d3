// SPDX-License-Identifier: GPL-2.0-or-later
// The particle in a box against values worked out independently from h, c,
// e and the electron's mass (CODATA 2018): levels, the photon of a drop, the
// sloshing period, and the left-half chance of a mix by numerical integration.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "physics/box.h"

namespace {

struct LevelCase {
  int n;
  double width_nm, energy_ev, drop_ev, drop_nm, period_fs;  // period of the mix of n - 1 and n
};

TEST(BoxPhysics, LevelsPhotonsAndPeriods) {
  const LevelCase cases[] = {
      {2, 1.0, 1.504121, 1.128090, 1099.0625, 3.666078},
      {6, 0.1, 1353.708585, 413.633179, 2.9974, 0.009998394},
      {3, 0.5, 13.537086, 7.520603, 164.8594, 0.549912},
      {6, 2.0, 3.384271, 1.034083, 1198.9773, 3.999358},
      {4, 0.3, 66.849807, 29.246790, 42.3924, 0.141406},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE("n " + std::to_string(c.n) + ", L " + std::to_string(c.width_nm));
    EXPECT_NEAR(BoxEnergyEv(c.n, c.width_nm), c.energy_ev, 1e-6 * c.energy_ev);
    EXPECT_NEAR(DropPhotonEv(c.n, c.width_nm), c.drop_ev, 1e-6 * c.drop_ev);
    EXPECT_NEAR(PhotonWavelengthNm(c.drop_ev), c.drop_nm, 1e-4 * c.drop_nm);
    EXPECT_NEAR(SloshPeriodFs(c.n - 1, c.n, c.width_nm), c.period_fs, 1e-5 * c.period_fs);
  }
  EXPECT_NEAR(BoxEnergyEv(1, 1.0), 0.376030, 1e-6);
  EXPECT_NEAR(BoxEnergyEv(1, 2.0), 0.094008, 1e-6);
  EXPECT_NEAR(SloshPeriodFs(1, 2, 2.0), 14.664312, 1e-5);
}

TEST(BoxPhysics, WavesAreNormalisedAndVanishAtTheWalls) {
  for (int n = 1; n <= 6; ++n) {
    double sum = 0;
    constexpr int kSteps = 4000;
    for (int k = 0; k < kSteps; ++k) {
      const double psi = BoxWave(n, (k + 0.5) / kSteps);
      sum += psi * psi / kSteps;
    }
    EXPECT_NEAR(sum, 1.0, 1e-6) << n;
    EXPECT_NEAR(BoxWave(n, 0.0), 0.0, 1e-12);
    EXPECT_NEAR(BoxWave(n, 1.0), 0.0, 1e-12);
  }
}

struct MixCase {
  int a, b;
  double phase, left_half;
};

TEST(BoxPhysics, AMixSloshesBetweenTheHalves) {
  const MixCase cases[] = {
      {1, 2, 0.0, 0.924413},
      {1, 2, std::numbers::pi, 0.075587},
      {1, 2, std::numbers::pi / 2, 0.5},
      {2, 3, 0.0, 0.754648},
      {5, 6, 0.0, 0.847247},
      {3, 4, 1.0, 0.696553},
      {2, 4, 0.0, 0.5},  // same parity: no sloshing between the halves
  };
  for (const MixCase& c : cases) {
    EXPECT_NEAR(MixLeftHalf(c.a, c.b, c.phase), c.left_half, 1e-6) << c.a << "+" << c.b;
    double sum = 0;  // the density itself integrates to the same
    constexpr int kSteps = 4000;
    for (int k = 0; k < kSteps; ++k) sum += MixDensity(c.a, c.b, (k + 0.5) / kSteps / 2, c.phase);
    EXPECT_NEAR(sum / kSteps / 2, c.left_half, 1e-6);
  }
}

// The mean position against x |psi|^2 summed numerically, and |psi|^2 of the
// weighted mix normalised; (1, 2) evenly mixed at phase 0 is 1/2 - 16 / (9 pi^2).
TEST(BoxPhysics, AWeightedMixAndItsMeanPosition) {
  struct Case {
    int a, b;
    double weight, phase;
  } cases[] = {{1, 2, 0.5, 0},   {1, 2, 0.5, 2.0}, {1, 3, 0.5, 0},       {2, 5, 0.2, 0.7},
               {3, 6, 0.9, 3.1}, {6, 1, 0.5, 0},   {4, 4, 0.5, 3.14159}, {2, 3, 1.0, 0}};
  constexpr int kSteps = 20000;
  for (const Case& c : cases) {
    double norm = 0, mean = 0;
    for (int i = 0; i < kSteps; ++i) {
      const double u = (i + 0.5) / kSteps;
      const double density = WeightedMixDensity(c.a, c.b, c.weight, u, c.phase);
      norm += density / kSteps;
      mean += u * density / kSteps;
    }
    EXPECT_NEAR(norm, 1, 1e-6) << c.a << "," << c.b;
    EXPECT_NEAR(MixMeanPosition(c.a, c.b, c.weight, c.phase), mean, 1e-6) << c.a << "," << c.b;
  }
  EXPECT_NEAR(MixMeanPosition(1, 2, 0.5, 0), 0.5 - 16 / (9 * std::numbers::pi * std::numbers::pi),
              1e-12);
}

// Positions drawn at random fill ten bins of |psi(2)|^2 to within four standard
// deviations of their shares, with a fixed sequence of numbers.
double NextUniform() {
  static uint64_t state = 12345;
  state = state * 6364136223846793005ULL + 1442695040888963407ULL;
  return static_cast<double>(state >> 11) / 9007199254740992.0;
}

TEST(BoxPhysics, DrawnPositionsFollowTheDensity) {
  constexpr int kDraws = 20000, kBins = 10;
  int bins[kBins] = {};
  for (int i = 0; i < kDraws; ++i) {
    const double u = DrawPosition(2, 3, 1.0, 0, NextUniform);
    ASSERT_GE(u, 0);
    ASSERT_LT(u, 1);
    ++bins[static_cast<int>(u * kBins)];
  }
  for (int k = 0; k < kBins; ++k) {
    // The share of bin k: the integral of 2 sin^2(2 pi u) over it.
    const double a = static_cast<double>(k) / kBins, b = a + 1.0 / kBins;
    const auto primitive = [](double u) {
      return u - std::sin(4 * std::numbers::pi * u) / (4 * std::numbers::pi);
    };
    const double share = primitive(b) - primitive(a);
    const double expected = kDraws * share, spread = std::sqrt(expected * (1 - share));
    EXPECT_NEAR(bins[k], expected, 4 * spread) << k;
  }
}

}  // namespace
