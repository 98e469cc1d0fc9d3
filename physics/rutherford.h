// SPDX-License-Identifier: GPL-2.0-or-later
// Rutherford scattering of an alpha particle by a nucleus held fixed: the
// head-on distance, the deflection for an impact parameter, the distance of
// closest approach and the hyperbola the alpha follows. Pure functions, no
// drawing; lengths in fm, energies in MeV.
#pragma once

#include <string_view>
#include <vector>

#include "physics/constants.h"

struct ScatteringTarget {
  std::string_view name;
  int Z, A;
};
// Gold, silver and aluminium, the foils of the first scattering experiments.
extern const ScatteringTarget kScatteringTargets[3];

// The distance at which a head-on alpha of kinetic energy E stops and turns:
// d = k (2e)(Z e) / E.
double HeadOnDistanceFm(int Z, double energy_mev);
// The deflection in radians of an alpha aimed b from the nucleus:
// θ = 2 atan(d / 2b), π for b = 0.
double ScatteringAngleRad(double b_fm, double head_on_fm);
// The nearest the alpha comes: d/2 (1 + √(1 + (2b/d)²)).
double ClosestApproachFm(double b_fm, double head_on_fm);
// The radius of a nucleus of mass number A, 1.2 fm A^(1/3). An alpha whose
// closest approach is less than the two radii together touches the nucleus,
// where the nuclear force takes over and the Coulomb path no longer holds.
double NuclearRadiusFm(int A);
bool AlphaTouchesNucleus(double closest_fm, int A);

// The path of the alpha, nucleus at the origin: it comes in along +x at
// height y = b and leaves deflected upward (away from the nucleus). Points run
// from where the path enters the circle of radius reach to where it leaves it,
// closer together near the turn. For b = 0 it runs along the axis to the
// head-on distance and back.
struct PathPoint {
  double x, y;
};
std::vector<PathPoint> CoulombPath(double b_fm, double head_on_fm, double reach_fm,
                                   int points = 240);
