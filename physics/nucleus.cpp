// SPDX-License-Identifier: GPL-2.0-or-later
// The NUCLEUS pages' physics: velocity Verlet steps of an alpha past a nucleus,
// the semi-empirical mass formula and its valley, the density profile, a model
// nucleon potential and the decay laws.
#include "physics/nucleus.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "physics/constants.h"

namespace {
// Semi-empirical mass formula terms in MeV (a common least-squares fit).
constexpr double kVolume = 15.75, kSurface = 17.8, kCoulomb = 0.711, kAsymmetry = 23.7,
                 kPairing = 11.18;

}  // namespace

double StepAlpha(AlphaState& a, double d) {
  // With speed 1 far away the repulsion k q1 q2 / r^2 per unit mass is (d/2) / r^2.
  auto accel = [d](double x, double y, double& ax, double& ay) {
    const double r2 = x * x + y * y;
    const double r = std::sqrt(r2);
    const double f = 0.5 * d / (r2 * r);
    ax = f * x;
    ay = f * y;
  };
  const double r = std::hypot(a.x, a.y);
  const double dt = std::clamp(0.02 * r, 0.002 * d, 1.0);
  double ax = 0, ay = 0;
  accel(a.x, a.y, ax, ay);
  const double hx = a.vx + 0.5 * dt * ax, hy = a.vy + 0.5 * dt * ay;
  a.x += dt * hx;
  a.y += dt * hy;
  accel(a.x, a.y, ax, ay);
  a.vx = hx + 0.5 * dt * ax;
  a.vy = hy + 0.5 * dt * ay;
  return dt;
}

std::vector<AlphaState> RutherfordPath(double d, double b, double reach) {
  std::vector<AlphaState> path = {{-reach, b, 1.0, 0.0}};
  AlphaState a = path.front();
  for (int steps = 0; steps < 200000; ++steps) {
    StepAlpha(a, d);
    path.push_back(a);
    if (std::hypot(a.x, a.y) > reach && a.x * a.vx + a.y * a.vy > 0) break;
  }
  return path;
}

double ScatteringAngleOf(const std::vector<AlphaState>& path) {
  const AlphaState& last = path.back();
  return std::atan2(std::abs(last.vy), last.vx);
}

double SemfBindingEnergy(int A, int Z, bool pairing) {
  const double a = A;
  const int N = A - Z;
  double b = kVolume * a - kSurface * std::cbrt(a * a) - kCoulomb * Z * (Z - 1) / std::cbrt(a) -
             kAsymmetry * (N - Z) * (N - Z) / a;
  if (pairing && Z % 2 == 0 && N % 2 == 0) b += kPairing / std::sqrt(a);
  if (pairing && Z % 2 == 1 && N % 2 == 1) b -= kPairing / std::sqrt(a);
  return b;
}

double StableZ(double A) { return A / (2.0 + kCoulomb / (2.0 * kAsymmetry) * std::cbrt(A * A)); }

double ValleyBindingPerNucleon(double A) {
  const double Z = StableZ(A), N = A - Z;
  const double b = kVolume * A - kSurface * std::cbrt(A * A) -
                   kCoulomb * Z * (Z - 1) / std::cbrt(A) - kAsymmetry * (N - Z) * (N - Z) / A;
  return b / A;
}

double CoulombEnergyMev(int z1, int z2, double r_fm) {
  return constants::kCoulombMevFm * z1 * z2 / r_fm;
}

double DensityProfile(int A, double r_fm) {
  const double radius = NuclearRadiusFm(A);
  return 1.0 / (1.0 + std::exp((r_fm - radius) / 0.55));
}

double NucleonPotential(double r_fm) {
  // Two Yukawa terms (in MeV fm): a heavy-meson repulsion and a one-pion-range pull.
  return (1438.72 * std::exp(-3.11 * r_fm) - 626.885 * std::exp(-1.55 * r_fm)) / r_fm;
}

double IodineFraction(double days) { return std::exp(-std::numbers::ln2 * days / 8.02); }

double CarbonActivity(double years) {
  return kLivingCarbonPerMinute * std::exp(-std::numbers::ln2 * years / 5730.0);
}
