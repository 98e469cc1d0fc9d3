// SPDX-License-Identifier: GPL-2.0-or-later
// The particle in a box's numbers. Constants: physics/constants.h.
#include "physics/box.h"

#include <cmath>
#include <numbers>

#include "physics/constants.h"

namespace {

using constants::kHcEvNm;
constexpr double kPlanckEvFs = constants::kPlanckEv * 1e15;     // h in eV fs
constexpr double kElectronRestEv = constants::kElectronMassEv;  // m c^2
constexpr double kPi = std::numbers::pi;

// The integral of psi(a) psi(b) over the left half, u from 0 to 1/2:
// 2 sin(a pi u) sin(b pi u) = cos((a - b) pi u) - cos((a + b) pi u).
double LeftHalfOverlap(int a, int b) {
  if (a == b) return 0.5;
  const auto term = [](int k) { return k == 0 ? 0.5 : std::sin(k * kPi / 2) / (k * kPi); };
  return term(a - b) - term(a + b);
}

}  // namespace

// h^2 / (8 m L^2) = (h c)^2 / (8 m c^2 L^2).
double BoxEnergyEv(int n, double width_nm) {
  return n * n * kHcEvNm * kHcEvNm / (8.0 * kElectronRestEv * width_nm * width_nm);
}

double DropPhotonEv(int n, double width_nm) {
  return BoxEnergyEv(n, width_nm) - BoxEnergyEv(n - 1, width_nm);
}

double BoxWave(int n, double u) { return std::sqrt(2.0) * std::sin(n * kPi * u); }

double SloshPeriodFs(int a, int b, double width_nm) {
  return kPlanckEvFs / std::abs(BoxEnergyEv(b, width_nm) - BoxEnergyEv(a, width_nm));
}

double MixDensity(int a, int b, double u, double phase) {
  const double pa = BoxWave(a, u), pb = BoxWave(b, u);
  return 0.5 * (pa * pa + pb * pb) + pa * pb * std::cos(phase);
}

double MixLeftHalf(int a, int b, double phase) {
  return 0.5 * (LeftHalfOverlap(a, a) + LeftHalfOverlap(b, b)) +
         LeftHalfOverlap(a, b) * std::cos(phase);
}

double WeightedMixDensity(int a, int b, double weight, double u, double phase) {
  const double pa = BoxWave(a, u), pb = BoxWave(b, u);
  if (a == b) return pa * pa;
  return weight * pa * pa + (1 - weight) * pb * pb +
         2 * std::sqrt(weight * (1 - weight)) * pa * pb * std::cos(phase);
}

double MixMeanPosition(int a, int b, double weight, double phase) {
  if (a == b || (a + b) % 2 == 0) return 0.5;
  const double d = static_cast<double>(a * a - b * b);
  const double overlap = -8.0 * a * b / (kPi * kPi * d * d);
  return 0.5 + 2 * std::sqrt(weight * (1 - weight)) * std::cos(phase) * overlap;
}

double DrawPosition(int a, int b, double weight, double phase, double (*random01)()) {
  // |psi|^2 of a mix of two is at most (sqrt(2 w) + sqrt(2 (1 - w)))^2 <= 4.
  for (;;) {
    const double u = random01(), height = 4 * random01();
    if (height < WeightedMixDensity(a, b, weight, u, phase)) return u;
  }
}
