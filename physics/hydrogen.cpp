// SPDX-License-Identifier: GPL-2.0-or-later
// Hydrogen's levels and lines from the Rydberg constant with the proton's
// recoil and the fine structure, and the refractive index of air for the
// wavelengths spectrometers measure in air.
#include "physics/hydrogen.h"

#include <cmath>

using namespace constants;

namespace {
// The Rydberg constant of hydrogen: the electron's reduced mass with the proton.
constexpr double kRydbergHydrogen = kRydbergPerM / (1 + kElectronProtonMassRatio);

// Level n's energy in units of the Rydberg energy, with the relativistic fine
// structure averaged over the level's states (weight 2j + 1). A line is a
// close group of components; taking each level at its centre puts the line
// where a spectrometer that does not resolve them sees it, within 0.002 nm.
double LevelCentreInRydbergs(int n) {
  const double n2 = static_cast<double>(n) * n;
  double sum = 0, weight = 0;
  for (int l = 0; l < n; ++l) {
    for (double j : {l - 0.5, l + 0.5}) {
      if (j < 0) continue;
      const double shift = kFineStructure * kFineStructure / n2 * (n / (j + 0.5) - 0.75);
      sum += (2 * j + 1) * (1 + shift);
      weight += 2 * j + 1;
    }
  }
  return -sum / weight / n2;
}

constexpr std::string_view kSeriesNames[] = {"Lyman",    "Balmer", "Paschen",
                                             "Brackett", "Pfund",  "Humphreys"};
}  // namespace

// Edlén's dispersion formula for standard air (1966), sigma in inverse micrometres.
double AirWavelengthNm(double vacuum_nm) {
  const double sigma2 = std::pow(1000.0 / vacuum_nm, 2);
  const double n_minus_1 =
      (8342.13 + 2406030.0 / (130.0 - sigma2) + 15997.0 / (38.9 - sigma2)) * 1e-8;
  return vacuum_nm / (1 + n_minus_1);
}

// The series limit is asked for with n in the millions: the level sums work in doubles.
double HydrogenLineVacuumNm(int upper, int lower) {
  return 1e9 / (kRydbergHydrogen * (LevelCentreInRydbergs(upper) - LevelCentreInRydbergs(lower)));
}

double BalmerVacuumNm(int n) { return HydrogenLineVacuumNm(n, 2); }

double SeriesLimitVacuumNm(int lower) {
  return 1e9 / (kRydbergHydrogen * -LevelCentreInRydbergs(lower));
}

double BohrEnergyEv(int n) {
  const double rydberg_ev = kRydbergHydrogen * 1e-9 * kHcEvNm;  // 13.598 eV
  return -rydberg_ev / (n * n);
}

double BohrRadiusNm(int n) { return n * n * kBohrRadiusNm; }

double LevelEnergyEv(int n) { return kRydbergHydrogen * 1e-9 * kHcEvNm * LevelCentreInRydbergs(n); }

int DecimalsForDifference(double upper_ev, double lower_ev) {
  for (int decimals = 3; decimals < 6; ++decimals) {
    const double unit = std::pow(10.0, decimals);
    const long long shown = std::llround(upper_ev * unit) - std::llround(lower_ev * unit);
    if (shown == std::llround((upper_ev - lower_ev) * unit)) return decimals;
  }
  return 6;
}

std::string_view HydrogenSeriesName(int lower) {
  if (lower < 1 || lower > static_cast<int>(std::size(kSeriesNames))) return "";
  return kSeriesNames[lower - 1];
}

HydrogenTransition DescribeTransition(int upper, int lower, bool emission) {
  HydrogenTransition t{};
  t.upper = upper;
  t.lower = lower;
  t.emission = emission;
  t.vacuum_nm = HydrogenLineVacuumNm(upper, lower);
  t.energy_ev = kHcEvNm / t.vacuum_nm;
  t.air_nm = AirWavelengthNm(t.vacuum_nm);
  t.visible = IsVisibleNm(t.air_nm);
  t.series = HydrogenSeriesName(lower);
  return t;
}
