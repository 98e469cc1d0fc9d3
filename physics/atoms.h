// SPDX-License-Identifier: GPL-2.0-or-later
// The physics of the ATOMS pages as pure functions: hydrogen's orbitals, the
// filling of shells and the helium-neon laser's levels. Constants from
// physics/constants.h.
#pragma once

#include <vector>

#include "physics/constants.h"
#include "physics/hydrogen.h"

// Hydrogen's levels and lines (Bohr's energies and radii, the Balmer lines,
// light in air) are the lessons' own: physics/hydrogen.h.

// Radial probability density r^2 R(n,l)^2 of hydrogen, r in Bohr radii; its
// integral over r is 1.
double RadialProbability(int n, int l, double r);

// Electrons in each subshell by the filling order (1s, 2s, 2p, 3s, 3p, 4s,
// 3d, ...), for an atom of atomic number z up to 36. The order alone gives the
// ground state of most atoms; a few (chromium, copper) differ by one electron.
struct Subshell {
  int n, l, electrons;
};
std::vector<Subshell> GroundConfiguration(int z);

// The orbitals of a subshell as boxes, each with 0, 1 (spin up) or 2 electrons:
// one electron to each box before any pairs up.
std::vector<int> OrbitalBoxes(int l, int electrons);

// Energy levels of the helium-neon laser, in eV above each atom's ground state,
// from the tabulated term values in cm^-1.
constexpr double kHeliumSinglet = 166277.440 * constants::kEvPerWavenumber;  // He 1s2s, long-lived
constexpr double kHeliumTriplet = 159855.974 * constants::kEvPerWavenumber;  // He 1s2s, long-lived
constexpr double kNeonUpper = 166658.484 * constants::kEvPerWavenumber;  // Ne 2p5 5s, fed by helium
constexpr double kNeonLower =
    150860.508 * constants::kEvPerWavenumber;  // Ne 2p5 3p, lower laser level
constexpr double kNeonMetastable =
    134041.840 * constants::kEvPerWavenumber;  // Ne 2p5 3s, emptied at the walls
