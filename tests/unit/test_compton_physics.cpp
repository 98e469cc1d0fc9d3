// SPDX-License-Identifier: GPL-2.0-or-later
// Compton scattering against values worked out independently from h, c and
// the electron's mass (CODATA 2018): the shift, the scattered wavelength, the
// electron's energy, and its direction from the momenta along and across the
// incoming photon (not from the cotangent formula the program uses).
#include <gtest/gtest.h>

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

}  // namespace
