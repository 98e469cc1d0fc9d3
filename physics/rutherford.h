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

// The impact parameter that gives the deflection θ: b = (d/2) cot(θ/2).
double ImpactForAngleFm(double angle_rad, double head_on_fm);

// A beam through a foil: each alpha passes one nucleus at a distance b
// spread evenly over the disc of radius reach_fm that each nucleus of the
// foil has to itself, in a random direction around the beam. A detector
// centred on the deflection θ with an angular half-width w takes the
// deflections from θ - w to θ + w and, of the directions around the beam, a
// span of 2w / sin θ: the same small window (solid angle 4w²) at every angle.
// The share of the beam it counts, from the nuclear atom's Coulomb
// deflections; for w small it goes as Rutherford's 1 / sin⁴(θ/2).
double DetectorShareNuclear(double angle_rad, double half_width_rad, double head_on_fm,
                            double reach_fm);
// The same window on a beam through atoms whose charge is spread through
// them: many tiny deflections, in all making a small random one whose
// size is spread as Rayleigh's law with the given most likely angle.
double DetectorShareSpread(double angle_rad, double half_width_rad, double typical_rad);
// Rutherford's law relative to 90°: 1 / (4 sin⁴(θ/2)), so 1 at θ = 90°.
double RutherfordLawRelative(double angle_rad);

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
