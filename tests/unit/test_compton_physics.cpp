// SPDX-License-Identifier: GPL-2.0-or-later
// Compton scattering against values worked out independently from h, c and
// the electron's mass (CODATA 2018): the shift, the scattered wavelength, the
// electron's energy, and its direction from the momenta along and across the
// incoming photon (not from the cotangent formula the program uses).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "physics/compton.h"

namespace {

struct ComptonCase {
  double wavelength_pm, angle_deg;
  double shift_pm, scattered_pm, energy_kev, electron_kev, recoil_deg;
};

TEST(ComptonPhysics, ShiftEnergiesAndRecoilAngle) {
  const ComptonCase cases[] = {
      {71.1, 0, 0.000000, 71.100000, 17.438003, 0.000000, 90.000000},
      {71.1, 15, 0.082675, 71.182675, 17.438003, 0.020253, 82.247122},
      {71.1, 90, 2.426310, 73.526310, 17.438003, 0.575440, 44.038873},
      {71.1, 180, 4.852620, 75.952620, 17.438003, 1.114116, 0.000000},
      {22, 45, 0.710650, 22.710650, 56.356454, 1.763477, 65.302495},
      {22, 135, 4.141971, 26.141971, 56.356454, 8.929196, 20.458984},
      {2.43, 15, 0.082675, 2.512675, 510.223039, 16.787866, 75.259267},
      {2.43, 90, 2.426310, 4.856310, 510.223039, 254.917689, 26.582462},
      {2.43, 135, 4.141971, 6.571971, 510.223039, 321.566995, 11.709564},
      {2.43, 180, 4.852620, 7.282620, 510.223039, 339.976355, 0.000000},
  };
  for (const ComptonCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.wavelength_pm) + " pm at " + std::to_string(c.angle_deg));
    EXPECT_NEAR(ComptonShiftPm(c.angle_deg), c.shift_pm, 2e-6);
    EXPECT_NEAR(ScatteredWavelengthPm(c.wavelength_pm, c.angle_deg), c.scattered_pm, 2e-6);
    EXPECT_NEAR(XRayEnergyKev(c.wavelength_pm), c.energy_kev, 2e-5);
    EXPECT_NEAR(RecoilKineticEnergyKev(c.wavelength_pm, c.angle_deg), c.electron_kev, 2e-5);
    EXPECT_NEAR(RecoilAngleDeg(c.wavelength_pm, c.angle_deg), c.recoil_deg, 1e-5);
  }
}

// The triangle's third side against the electron's energy as relativity has
// it, p c = sqrt(KE^2 + 2 KE m c^2) with m c^2 = 510.999 keV.
TEST(ComptonPhysics, TheElectronsMomentumClosesTheTriangle) {
  for (double lambda : {71.1, 22.0, 2.43}) {
    for (double angle : {0.0, 15.0, 90.0, 165.0, 180.0}) {
      const double ke = RecoilKineticEnergyKev(lambda, angle);
      EXPECT_NEAR(RecoilMomentumKevPerC(lambda, angle), std::sqrt(ke * ke + 2 * ke * 510.99895),
                  1e-6 * (1 + XRayEnergyKev(lambda)))
          << lambda << " pm at " << angle;
    }
  }
  EXPECT_NEAR(RecoilMomentumKevPerC(71.1, 0), 0, 1e-9);
}

// The two lines: peaks at lambda and lambda', a third and two thirds of the
// area, one line at 0 degrees; summed over the wavelengths the spectrum is 1.
TEST(ComptonPhysics, TheDetectorsSpectrumHasBothLines) {
  for (double angle : {45.0, 90.0, 135.0}) {
    const double lambda = 71.1, shifted = ScatteredWavelengthPm(lambda, angle);
    double area = 0, unshifted_area = 0;
    for (double x = 60; x < 90; x += 0.001) {
      area += DetectorSpectrum(lambda, angle, x) * 0.001;
      if (x < (lambda + shifted) / 2) unshifted_area += DetectorSpectrum(lambda, angle, x) * 0.001;
    }
    EXPECT_NEAR(area, 1, 1e-6) << angle;
    if (shifted - lambda > 1.0) {
      EXPECT_NEAR(unshifted_area, 1.0 / 3, 0.01) << angle;
    }
    for (double peak : {lambda, shifted}) {
      const double at = DetectorSpectrum(lambda, angle, peak);
      EXPECT_GT(at, DetectorSpectrum(lambda, angle, peak - 0.05)) << angle;
      EXPECT_GT(at, DetectorSpectrum(lambda, angle, peak + 0.05)) << angle;
    }
  }
  // One line at 0 degrees: both at lambda.
  EXPECT_NEAR(DetectorSpectrum(71.1, 0, 71.1),
              1 / (3 * 0.15 * std::sqrt(2 * 3.141592653589793)) +
                  2 / (3 * 0.25 * std::sqrt(2 * 3.141592653589793)),
              1e-9);
}

}  // namespace
