// SPDX-License-Identifier: GPL-2.0-or-later
// The QUANTUM MECHANICS pages' formulas. Constants from physics/constants.h;
// the X-ray lines and levels the drawings use are from the NIST tables.
#include "physics/quantum.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "physics/box.h"
#include "physics/constants.h"

namespace quantum {
namespace {
using namespace constants;
constexpr double kPi = std::numbers::pi;
}  // namespace

double StepOverKT(double wavelength_nm, double kelvin) {
  return kHcEvNm / wavelength_nm / (kBoltzmannEv * kelvin);
}

double PlanckSpectrum(double wavelength_nm, double kelvin) {
  const double um = wavelength_nm / 1000;
  return std::pow(um, -5) / std::expm1(StepOverKT(wavelength_nm, kelvin));
}

double WienPeakNm(double kelvin) { return kWienNmK / kelvin; }

double RayleighJeansSpectrum(double wavelength_nm, double kelvin) {
  const double um = wavelength_nm / 1000;
  return std::pow(um, -5) / StepOverKT(wavelength_nm, kelvin);
}

double ClassicalDelaySeconds(double energy_ev, double intensity_w_per_m2, double area_m2) {
  return energy_ev * kElementaryCharge / (intensity_w_per_m2 * area_m2);
}

double CutoffWavelengthPm(double kilovolts) { return kHcEvNm / kilovolts; }

double KramersIntensity(double wavelength_pm, double kilovolts) {
  const double cutoff = CutoffWavelengthPm(kilovolts);
  if (wavelength_pm <= cutoff) return 0;
  // The photon energies are spread evenly up to e·V; per unit wavelength that is
  // (1/cut-off − 1/λ)/λ², scaled here to pm^-3 × 10^6.
  return 1e6 * (1 / cutoff - 1 / wavelength_pm) / (wavelength_pm * wavelength_pm);
}

double MoseleyRootFrequency(double atomic_number) {
  // The K-alpha photon of a K shell screened by its one remaining electron:
  // a hydrogen-like jump from n = 2 to 1 with charge Z − 1.
  return std::sqrt(0.75 * kRydbergHz) * (atomic_number - 1);
}

double DoubleSlitIntensity(double x_in_fringes) {
  const double interference = std::cos(kPi * x_in_fringes);
  const double u = kPi * x_in_fringes / 5;  // the slits are five widths apart
  const double diffraction = u == 0 ? 1 : std::sin(u) / u;
  return interference * interference * diffraction * diffraction;
}

double ElectronWavelengthNm(double volts) {
  return kPlanck / std::sqrt(2 * kElectronMassKg * kElementaryCharge * volts) * 1e9;
}

double SurfaceScattering(double angle_degrees, double wavelength_nm, double spacing_nm, int rows) {
  // The rows act as a grating: N waves whose phases step by 2 beta.
  const double beta = kPi * spacing_nm * std::sin(angle_degrees * kPi / 180) / wavelength_nm;
  const double s = std::sin(beta);
  if (std::abs(s) < 1e-9) return 1;
  const double ratio = std::sin(rows * beta) / (rows * s);
  return ratio * ratio;
}

double FiniteWellGroundZ(double z0) {
  // z tan z rises from 0 and sqrt(z0^2 - z^2) falls: one crossing below
  // min(z0, π/2), found by bisection.
  double low = 0, high = std::min(z0, kPi / 2) - 1e-12;
  for (int i = 0; i < 100; ++i) {
    const double z = (low + high) / 2;
    (z * std::tan(z) < std::sqrt(z0 * z0 - z * z) ? low : high) = z;
  }
  return (low + high) / 2;
}

double FiniteWellGroundPsi(double x_over_a, double z0) {
  const double z = FiniteWellGroundZ(z0), kappa = std::sqrt(z0 * z0 - z * z);
  const double x = std::abs(x_over_a);
  if (x <= 1) return std::cos(z * x);
  return std::cos(z) * std::exp(-kappa * (x - 1));
}

double FreeElectronEnergyEv(double k_per_nm) {
  const double hbar_c_ev_nm = kHbarCGevFm * 1e9 * 1e-6;  // GeV fm to eV nm
  return hbar_c_ev_nm * hbar_c_ev_nm / (2 * kElectronMassEv) * k_per_nm * k_per_nm;
}

double BoxProbability(int n, double a, double b) {
  constexpr int kSteps = 2000;
  double sum = 0;
  for (int i = 0; i < kSteps; ++i) {
    const double x = a + (b - a) * (i + 0.5) / kSteps;
    const double psi = BoxWave(n, x);
    sum += psi * psi;
  }
  return sum * (b - a) / kSteps;
}

double OscillatorWave(int n, double xi) {
  // Hermite polynomials by their recurrence H(k+1) = 2ξH(k) − 2kH(k−1), with
  // the norm 1/sqrt(2^n n! sqrt(pi)) folded into each step.
  double previous = 0;
  double current = std::pow(kPi, -0.25) * std::exp(-xi * xi / 2);
  for (int k = 0; k < n; ++k) {
    const double next = std::sqrt(2.0 / (k + 1)) * xi * current -
                        std::sqrt(static_cast<double>(k) / (k + 1)) * previous;
    previous = current;
    current = next;
  }
  return current;
}

}  // namespace quantum
