// SPDX-License-Identifier: GPL-2.0-or-later
// Hydrogen's lines as the hydrogen explorer shows them, against measured
// wavelengths (NIST Atomic Spectra Database: vacuum wavelengths of the lines
// of all six series, air wavelengths of the visible Balmer lines).
#include <gtest/gtest.h>

#include <string>

#include "physics/hydrogen.h"

namespace {

TEST(HydrogenLines, EveryJumpOfTheExplorerMatchesTheMeasuredVacuumWavelength) {
  struct Case {
    int upper, lower;
    double vacuum_nm;
    const char* series;
  };
  const Case cases[] = {
      {2, 1, 121.5670, "Lyman"},   {3, 1, 102.5722, "Lyman"},   {4, 1, 97.2537, "Lyman"},
      {5, 1, 94.9743, "Lyman"},    {6, 1, 93.7803, "Lyman"},    {7, 1, 93.0748, "Lyman"},
      {3, 2, 656.461, "Balmer"},   {4, 2, 486.269, "Balmer"},   {5, 2, 434.1692, "Balmer"},
      {6, 2, 410.2892, "Balmer"},  {7, 2, 397.1198, "Balmer"},  {4, 3, 1875.613, "Paschen"},
      {5, 3, 1282.16, "Paschen"},  {6, 3, 1094.11, "Paschen"},  {7, 3, 1005.21, "Paschen"},
      {5, 4, 4052.27, "Brackett"}, {6, 4, 2625.87, "Brackett"}, {7, 4, 2166.12, "Brackett"},
      {6, 5, 7459.9, "Pfund"},     {7, 5, 4653.8, "Pfund"},     {7, 6, 12371.9, "Humphreys"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.upper) + " -> " + std::to_string(c.lower));
    for (bool emission : {true, false}) {
      const HydrogenTransition t = DescribeTransition(c.upper, c.lower, emission);
      // 1e-5 is well inside the 2.8e-4 by which air shortens visible light.
      EXPECT_NEAR(t.vacuum_nm, c.vacuum_nm, 1e-5 * c.vacuum_nm);
      EXPECT_NEAR(t.energy_ev * t.vacuum_nm, constants::kHcEvNm, 1e-9);
      EXPECT_EQ(t.series, c.series);
      EXPECT_EQ(t.emission, emission);
    }
  }
}

// Only the Balmer lines from 3, 4, 5, 6 and 7 are seen by the eye; their
// measured air wavelengths differ from the vacuum ones by 0.11 to 0.18 nm.
TEST(HydrogenLines, VisibleLinesAndTheirWavelengthsInAir) {
  struct Case {
    int upper;
    double air_nm;
  };
  const Case balmer[] = {{3, 656.279}, {4, 486.133}, {5, 434.047}, {6, 410.174}, {7, 397.007}};
  for (const Case& c : balmer) {
    const HydrogenTransition t = DescribeTransition(c.upper, 2, true);
    EXPECT_TRUE(t.visible) << c.upper;
    EXPECT_NEAR(t.air_nm, c.air_nm, 0.002) << c.upper;
  }
  for (int upper = 2; upper <= 7; ++upper) {
    for (int lower = 1; lower < upper; ++lower) {
      if (lower == 2) continue;
      EXPECT_FALSE(DescribeTransition(upper, lower, true).visible) << upper << " -> " << lower;
    }
  }
  EXPECT_TRUE(IsVisibleNm(380) && IsVisibleNm(750));
  EXPECT_FALSE(IsVisibleNm(379.9) || IsVisibleNm(750.1));
}

TEST(HydrogenLines, SeriesNamesAndLevelEnergies) {
  EXPECT_EQ(HydrogenSeriesName(0), "");
  EXPECT_EQ(HydrogenSeriesName(6), "Humphreys");
  EXPECT_EQ(HydrogenSeriesName(7), "");
  // The photon carries the difference of Bohr's levels, to the fine structure's few ppm.
  const HydrogenTransition alpha = DescribeTransition(3, 2, false);
  EXPECT_NEAR(alpha.energy_ev, BohrEnergyEv(3) - BohrEnergyEv(2), 1e-4);
  EXPECT_NEAR(DescribeTransition(7, 1, true).energy_ev, 13.598 * (1 - 1.0 / 49), 1e-3);
}

// The levels at their fine structure's centres differ by exactly the photon's
// energy, and lie within the fine structure's 0.2 meV of Bohr's.
TEST(HydrogenLines, LevelEnergiesDifferByThePhotonEnergy) {
  for (int upper = 2; upper <= 7; ++upper) {
    EXPECT_NEAR(LevelEnergyEv(upper), BohrEnergyEv(upper), 2e-4) << upper;
    for (int lower = 1; lower < upper; ++lower) {
      EXPECT_NEAR(LevelEnergyEv(upper) - LevelEnergyEv(lower),
                  DescribeTransition(upper, lower, true).energy_ev, 1e-12)
          << upper << " -> " << lower;
    }
  }
  EXPECT_NEAR(LevelEnergyEv(1), -13.598, 1e-3);
}

TEST(HydrogenLines, DecimalsAtWhichShownLevelsSubtractToTheShownDifference) {
  struct Case {
    double upper, lower;
    int decimals;
  } cases[] = {
      {-1.5112, -3.4001, 3},   // 1.889 either way
      {0.0004, -0.0004, 4},    // 0.000 - 0.000 against 0.001
      {0.00046, -0.00046, 5},  // 0.0005 + 0.0005 against 0.0009
      {-0.2776, -0.3782, 4},   // -0.278 + 0.378 against 0.101
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecimalsForDifference(c.upper, c.lower), c.decimals) << c.upper << " " << c.lower;
  }
}

}  // namespace
