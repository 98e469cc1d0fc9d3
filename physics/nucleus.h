// SPDX-License-Identifier: GPL-2.0-or-later
// The physics of the NUCLEUS pages and the alpha particle game as pure
// functions: alpha paths under the Coulomb force, the semi-empirical mass
// formula, the nuclear density profile, potentials and decay.
#pragma once

#include <vector>

#include "physics/rutherford.h"

// An alpha particle moving past a nucleus fixed at the origin. Lengths are in any
// unit; the particle starts far away with speed 1, and d is the distance of
// closest approach of a head-on shot, d = k q1 q2 / KE.
struct AlphaState {
  double x, y, vx, vy;
};
// Advances the particle by one step of the Coulomb repulsion (velocity Verlet);
// the step shrinks near the nucleus so the turn is followed closely. Returns the
// time advanced.
double StepAlpha(AlphaState& alpha, double d);
// The points of the path of an alpha fired along +x from x = -reach at impact
// parameter b, until it is farther than reach from the nucleus.
std::vector<AlphaState> RutherfordPath(double d, double b, double reach);
// The deflection of that path in radians, from its final direction.
double ScatteringAngleOf(const std::vector<AlphaState>& path);

// Binding energy in MeV of the nucleus (A, Z) from the semi-empirical mass
// formula; with pairing false the pairing term is left out (a smooth curve).
double SemfBindingEnergy(int A, int Z, bool pairing = true);
// The proton number along the valley of stability for mass number A (where the
// formula's binding energy is largest at fixed A), as a real number.
double StableZ(double A);
// Binding energy per nucleon along the valley, without the pairing term.
double ValleyBindingPerNucleon(double A);

// The Coulomb energy in MeV of two nuclei of charges z1 and z2 (in e) r fm
// apart. Nuclear radii: NuclearRadiusFm of physics/rutherford.h.
double CoulombEnergyMev(int z1, int z2, double r_fm);

// The nuclear density profile ρ(r)/ρ0 for mass number A: a sphere of radius
// 1.2 fm A^(1/3) with a surface 0.55 fm thick.
double DensityProfile(int A, double r_fm);
// A model nucleon-nucleon potential in MeV at distance r in fm: a repulsive
// core and an attraction of the range of one pion.
double NucleonPotential(double r_fm);
// The fraction of iodine-131 (half-life 8.02 days) left after the given days.
double IodineFraction(double days);
// The activity of carbon-14 per minute per gram of carbon, after the given
// years: from the 0.226 Bq per gram of living carbon (the modern reference,
// 13.6 per minute; Libby's early figure was 15.3).
inline constexpr double kLivingCarbonPerMinute = 0.226 * 60;
double CarbonActivity(double years);

// Atomic masses in u (AME2020), for the pages' mass defects and Q values.
inline constexpr double kHydrogenAtomU = 1.00782503224;
inline constexpr double kNeutronU = 1.00866491595;
inline constexpr double kHeliumAtomU = 4.00260325413;
