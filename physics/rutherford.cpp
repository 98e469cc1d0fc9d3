// SPDX-License-Identifier: GPL-2.0-or-later
// The alpha's path from the hyperbola of a repulsive inverse-square force:
// with ε = √(1 + (2b/d)²) the orbit is r = (2b²/d) / (ε cos ψ - 1), ψ measured
// from the direction of closest approach, which bisects the way in and out.
#include "physics/rutherford.h"

#include <algorithm>
#include <cmath>
#include <numbers>

const ScatteringTarget kScatteringTargets[3] = {
    {"gold", 79, 197}, {"silver", 47, 108}, {"aluminium", 13, 27}};

double HeadOnDistanceFm(int Z, double energy_mev) {
  return constants::kCoulombMevFm * 2.0 * Z / energy_mev;
}

double ScatteringAngleRad(double b_fm, double head_on_fm) {
  if (b_fm <= 0) return std::numbers::pi;
  return 2.0 * std::atan(head_on_fm / (2.0 * b_fm));
}

double ClosestApproachFm(double b_fm, double head_on_fm) {
  const double aim = 2.0 * b_fm / head_on_fm;
  return head_on_fm / 2.0 * (1.0 + std::sqrt(1.0 + aim * aim));
}

double NuclearRadiusFm(int A) { return 1.2 * std::cbrt(static_cast<double>(A)); }

bool AlphaTouchesNucleus(double closest_fm, int A) {
  return closest_fm < NuclearRadiusFm(A) + NuclearRadiusFm(4);
}

double ImpactForAngleFm(double angle_rad, double head_on_fm) {
  return head_on_fm / 2.0 / std::tan(angle_rad / 2.0);
}

namespace {
// Of the directions around the beam, the share the window takes at θ.
double AroundShare(double angle_rad, double half_width_rad) {
  return std::min(1.0, half_width_rad / std::sin(angle_rad) / std::numbers::pi);
}
}  // namespace

double DetectorShareNuclear(double angle_rad, double half_width_rad, double head_on_fm,
                            double reach_fm) {
  const double from = std::max(angle_rad - half_width_rad, 1e-9);
  const double to = std::min(angle_rad + half_width_rad, std::numbers::pi);
  // Larger deflections come from nearer the nucleus: b(from) > b(to).
  const double b_far = std::min(ImpactForAngleFm(from, head_on_fm), reach_fm);
  const double b_near = std::min(ImpactForAngleFm(to, head_on_fm), reach_fm);
  return (b_far * b_far - b_near * b_near) / (reach_fm * reach_fm) *
         AroundShare(angle_rad, half_width_rad);
}

double DetectorShareSpread(double angle_rad, double half_width_rad, double typical_rad) {
  const auto beyond = [typical_rad](double a) {
    return std::exp(-a * a / (2 * typical_rad * typical_rad));
  };
  const double from = std::max(angle_rad - half_width_rad, 0.0);
  return (beyond(from) - beyond(angle_rad + half_width_rad)) *
         AroundShare(angle_rad, half_width_rad);
}

double RutherfordLawRelative(double angle_rad) {
  return 1.0 / (4.0 * std::pow(std::sin(angle_rad / 2.0), 4));
}

std::vector<PathPoint> CoulombPath(double b_fm, double head_on_fm, double reach_fm, int points) {
  std::vector<PathPoint> path;
  const double d = head_on_fm;
  if (b_fm <= 0) {
    // Straight in to the turning point and straight back out.
    const int half = points / 2;
    for (int i = 0; i <= 2 * half; ++i) {
      const double s = 1.0 - std::abs(static_cast<double>(i - half)) / half;
      path.push_back({-reach_fm + (reach_fm - d) * s, 0.0});
    }
    return path;
  }
  const double eps = std::sqrt(1.0 + std::pow(2.0 * b_fm / d, 2));
  const double semi_latus = 2.0 * b_fm * b_fm / d;
  const double theta = ScatteringAngleRad(b_fm, d);
  const double apse = (std::numbers::pi + theta) / 2.0;  // direction of closest approach
  // Where r reaches the circle: ε cos ψ - 1 = p / reach.
  const double psi_max = std::acos(std::min(1.0, (semi_latus / reach_fm + 1.0) / eps));
  for (int i = 0; i < points; ++i) {
    // The way in first (the apse angle plus ψ points back toward the source).
    const double psi = psi_max * (1.0 - 2.0 * i / (points - 1.0));
    const double r = semi_latus / (eps * std::cos(psi) - 1.0);
    path.push_back({r * std::cos(apse + psi), r * std::sin(apse + psi)});
  }
  return path;
}
