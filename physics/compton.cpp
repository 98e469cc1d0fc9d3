// SPDX-License-Identifier: GPL-2.0-or-later
// Compton scattering's numbers. Constants: physics/constants.h.
#include "physics/compton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "physics/constants.h"

namespace {

constexpr double kHcKevPm = constants::kHcEvNm;  // eV nm and keV pm are the same
constexpr double kElectronRestKev = constants::kElectronMassMev * 1e3;

double Radians(double deg) { return deg * std::numbers::pi / 180.0; }

}  // namespace

double ComptonShiftPm(double angle_deg) {
  // The shift depends on the angle alone, not on the wavelength: 0 straight ahead, 2.426 pm at 90
  // degrees and twice that, 4.853 pm, straight back.
  return constants::kComptonWavelengthPm * (1.0 - std::cos(Radians(angle_deg)));
}

double ScatteredWavelengthPm(double wavelength_pm, double angle_deg) {
  return wavelength_pm + ComptonShiftPm(angle_deg);
}

// The wavelength must be above 0, as it is the divisor; 71 pm gives 17.46 keV.
double XRayEnergyKev(double wavelength_pm) { return kHcKevPm / wavelength_pm; }

double RecoilKineticEnergyKev(double wavelength_pm, double angle_deg) {
  // For 71 pm at 90 degrees: 17.46 keV less 16.89 keV at 73.43 pm leaves about 0.58 keV.
  return XRayEnergyKev(wavelength_pm) -
         XRayEnergyKev(ScatteredWavelengthPm(wavelength_pm, angle_deg));
}

// cot(phi) = (1 + E / m c^2) tan(theta / 2), from the momenta along and across
// the incoming direction.
double RecoilAngleDeg(double wavelength_pm, double angle_deg) {
  const double k = 1.0 + XRayEnergyKev(wavelength_pm) / kElectronRestKev;
  // Taking the cotangent's inverse with atan2 avoids dividing by the tangent, which is 0 at an
  // angle of 0.
  const double phi = std::atan2(1.0, k * std::tan(Radians(angle_deg) / 2.0));
  return phi * 180.0 / std::numbers::pi;
}

double RecoilMomentumKevPerC(double wavelength_pm, double angle_deg) {
  const double p = XRayEnergyKev(wavelength_pm);
  const double q = XRayEnergyKev(ScatteredWavelengthPm(wavelength_pm, angle_deg));
  const double c = std::cos(angle_deg * std::numbers::pi / 180.0);
  // At small angles the terms nearly cancel, and rounding could leave a tiny negative sum whose
  // root would be NaN.
  return std::sqrt(std::max(0.0, p * p + q * q - 2 * p * q * c));
}

namespace {
double Gaussian(double x, double centre, double sigma) {
  const double z = (x - centre) / sigma;
  // Dividing by sigma sqrt(2 pi) makes the area 1, so the weights in DetectorSpectrum are true
  // shares of the area.
  return std::exp(-0.5 * z * z) / (sigma * std::sqrt(2 * std::numbers::pi));
}
}  // namespace

double DetectorSpectrum(double wavelength_pm, double angle_deg, double x_pm) {
  return Gaussian(x_pm, wavelength_pm, kUnshiftedWidthPm) / 3 +
         2 * Gaussian(x_pm, ScatteredWavelengthPm(wavelength_pm, angle_deg), kShiftedWidthPm) / 3;
}
