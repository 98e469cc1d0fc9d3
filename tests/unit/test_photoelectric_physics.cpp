// SPDX-License-Identifier: GPL-2.0-or-later
// The photoelectric effect's numbers against values worked out independently
// (E = h c / lambda with h, c and e of CODATA 2018; f = c / lambda), the
// threshold's edge, and the colour names at the band edges.
#include <gtest/gtest.h>

#include <string>

#include "physics/photoelectric.h"

namespace {

// The first two values are the inputs, wavelength and work function; the rest are the expected
// results.
struct PhotonCase {
  double nm, phi_ev;
  double energy_ev, frequency_thz, ke_ev, threshold_nm, threshold_thz;
};

TEST(PhotoelectricPhysics, PhotonEnergyKineticEnergyAndThreshold) {
  const PhotonCase cases[] = {
      {400, 2.75, 3.099605, 749.481145, 0.349605, 450.8516, 664.9470},
      {100, 5.65, 12.398420, 2997.924580, 6.748420, 219.4411, 1366.1639},
      {450, 2.75, 2.755204, 666.205462, 0.005204, 450.8516, 664.9470},
      {250, 4.33, 4.959368, 1199.169832, 0.629368, 286.3376, 1046.9893},
      {850, 2.14, 1.458638, 352.697009, 0.0, 579.3654, 517.4497},
      {540, 2.30, 2.296004, 555.171218, 0.0, 539.0617, 556.1375},
  };
  for (const PhotonCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.nm) + " nm, phi " + std::to_string(c.phi_ev));
    EXPECT_NEAR(PhotonEnergyEv(c.nm), c.energy_ev, 2e-6);
    EXPECT_NEAR(FrequencyThz(c.nm), c.frequency_thz, 2e-5);
    EXPECT_NEAR(MaxKineticEnergyEv(c.nm, c.phi_ev), c.ke_ev, 2e-6);
    // An electron carries one elementary charge, so the stopping voltage in volts has the same
    // number as the kinetic energy in eV.
    EXPECT_NEAR(StoppingVoltageV(c.nm, c.phi_ev), c.ke_ev, 2e-6);
    EXPECT_NEAR(ThresholdWavelengthNm(c.phi_ev), c.threshold_nm, 1e-4);
    EXPECT_NEAR(ThresholdFrequencyThz(c.phi_ev), c.threshold_thz, 1e-4);
    EXPECT_EQ(FreesElectrons(c.nm, c.phi_ev), c.ke_ev > 0);
    // The line of V against f meets the axis at the threshold frequency.
    EXPECT_NEAR(StoppingLineV(c.threshold_thz, c.phi_ev), 0.0, 1e-6);
    // Compared just above the threshold, because below it the expected energy stays at 0 while a
    // straight line would go negative: at 850 nm, 1.458638 - 2.14 = -0.681.
    if (c.ke_ev > 0) {
      EXPECT_NEAR(StoppingLineV(c.frequency_thz, c.phi_ev), c.ke_ev, 1e-6);
    }
  }
}

// One microwatt is 2.0e12 photons a second at 400 nm and twice that at 800 nm.
TEST(PhotoelectricPhysics, PhotonRateAtEqualPowerGrowsWithTheWavelength) {
  struct Case {
    double power_w, nm, rate;
  } cases[] = {{1e-6, 400, 2.01365e12},
               {1e-6, 800, 4.02729e12},
               {0.5e-6, 400, 1.00682e12},
               {1e-3, 500, 2.51706e15},
               {0, 400, 0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(PhotonRatePerS(c.power_w, c.nm), c.rate, 1e-5 * c.rate + 1e-9) << c.nm;
  }
}

// Sodium (2.75 eV) at 400 nm (3.0996 eV): electrons up to 0.3496 eV, so the
// current falls evenly from e R at 0 V to none at -0.3496 V; 500 nm frees none.
TEST(PhotoelectricPhysics, AnodeCurrentAgainstVoltage) {
  constexpr double kRate = 1e12, kSaturation = 1.602176634e-7;
  struct Case {
    double nm, volts, amperes;
  } cases[] = {{400, 2.0, kSaturation},
               {400, 0.0, kSaturation},
               {400, -0.17480, kSaturation / 2},
               {400, -0.34960, 0},
               {400, -1.0, 0},
               {500, 2.0, 0},
               {200, -1.0, kSaturation * (1 - 1.0 / (1239.841984 / 200 - 2.75))}};
  for (const Case& c : cases) {
    EXPECT_NEAR(AnodeCurrentA(kRate, c.nm, 2.75, c.volts), c.amperes, 2e-4 * kSaturation)
        << c.nm << " nm at " << c.volts << " V";
  }
}

TEST(PhotoelectricPhysics, AStraightLineThroughThePoints) {
  const double x[] = {1, 2, 3}, y[] = {3, 5, 7}, same[] = {2, 2};
  const LineFit fit = FitLine(x, y, 3);
  EXPECT_TRUE(fit.valid);
  EXPECT_NEAR(fit.slope, 2, 1e-12);
  EXPECT_NEAR(fit.intercept, 1, 1e-12);
  const double scattered[] = {3.1, 4.9, 7.0};  // least squares: slope 1.95, intercept 1.1
  const LineFit rough = FitLine(x, scattered, 3);
  EXPECT_NEAR(rough.slope, 1.95, 1e-12);
  EXPECT_NEAR(rough.intercept, 1.1, 1e-12);
  EXPECT_FALSE(FitLine(x, y, 1).valid);
  EXPECT_FALSE(FitLine(same, y, 2).valid);
}

TEST(PhotoelectricPhysics, TheMetalsAreInOrderOfWorkFunction) {
  ASSERT_GE(kMetalCount, 6);
  // The comparison is strict, so two neighbouring metals with equal work functions would fail too.
  for (int i = 1; i < kMetalCount; ++i) {
    EXPECT_LT(kMetals[i - 1].work_function_ev, kMetals[i].work_function_ev) << kMetals[i].name;
  }
  for (const char* name : {"sodium", "potassium", "calcium", "zinc", "copper", "platinum"}) {
    bool found = false;
    for (const Metal& m : kMetals) found = found || m.name == name;
    EXPECT_TRUE(found) << name;
  }
}

// Each band includes its lower edge: 379 is ultraviolet and 380 violet, 749 is red and 750
// infrared.
TEST(PhotoelectricPhysics, LightNamesAtTheBandEdges) {
  const std::pair<double, const char*> cases[] = {
      {100, "ultraviolet"}, {379, "ultraviolet"}, {380, "violet"},   {449, "violet"}, {450, "blue"},
      {490, "cyan"},        {530, "green"},       {580, "yellow"},   {600, "orange"}, {700, "red"},
      {749, "red"},         {750, "infrared"},    {850, "infrared"},
  };
  for (const auto& [nm, name] : cases) EXPECT_EQ(LightName(nm), name) << nm;
  // Colour 8 stands for light outside the visible range at either end, so a visible wavelength
  // must not get it.
  EXPECT_EQ(LightColour(300), 8);
  EXPECT_EQ(LightColour(800), 8);
  EXPECT_NE(LightColour(550), 8);
}

}  // namespace
