// SPDX-License-Identifier: GPL-2.0-or-later
// Hydrogen's levels and lines: Bohr's energies and radii, the wavelength of a
// jump between two levels (with the proton's recoil and the fine structure),
// its series, and the wavelength in air. Pure functions, no drawing.
#pragma once

#include <string_view>

#include "physics/constants.h"
#include "physics/light.h"

// Wavelength in air of light of the given wavelength in vacuum (dry air at
// 15 °C and one atmosphere), for comparing with wavelengths measured in air.
double AirWavelengthNm(double vacuum_nm);

// The line of a jump between levels upper and lower (upper > lower), in vacuum,
// with each level at the centre of its fine structure; a large upper level
// gives the series limit. BalmerVacuumNm(n) is the jump from n down to 2.
double HydrogenLineVacuumNm(int upper, int lower);
double BalmerVacuumNm(int n);
// The series limit of a lower level: the line of an electron arriving from
// rest far away (level energy 0), the shortest of its series, in vacuum.
double SeriesLimitVacuumNm(int lower);

// Level energies E(n) and orbit radii r(n) of Bohr's model (with the proton's recoil).
double BohrEnergyEv(int n);
double BohrRadiusNm(int n);
// A level's energy at the centre of its fine structure: the difference of two
// is the photon energy of the line between them (hc / HydrogenLineVacuumNm).
double LevelEnergyEv(int n);
// The fewest decimals, from 3 to 6, at which two energies as shown, subtracted,
// give their difference as shown (6 when none does).
int DecimalsForDifference(double upper_ev, double lower_ev);

// The series a line belongs to, named by its lower level (1 Lyman, 2 Balmer,
// 3 Paschen, 4 Brackett, 5 Pfund, 6 Humphreys); "" for any other.
std::string_view HydrogenSeriesName(int lower);

// Light the eye sees (in air): IsVisibleNm of physics/light.h.

// One chosen transition, as the hydrogen explorer shows it.
struct HydrogenTransition {
  int upper, lower;
  bool emission;     // false: the photon is absorbed and lifts the electron
  double energy_ev;  // of the photon, hc / vacuum wavelength
  double vacuum_nm;
  double air_nm;  // measured in air; only meaningful where visible
  bool visible;
  std::string_view series;
};
HydrogenTransition DescribeTransition(int upper, int lower, bool emission);
