// SPDX-License-Identifier: GPL-2.0-or-later
// The ATOMS pages' physics: hydrogen's radial functions and the filling order
// of subshells.
#include "physics/atoms.h"

#include <algorithm>
#include <cmath>

using namespace constants;

namespace {
// Generalised Laguerre polynomial L_k^alpha(x) by its three-term recurrence.
double Laguerre(int k, int alpha, double x) {
  double previous = 1, current = 1 + alpha - x;
  if (k == 0) return previous;
  for (int j = 1; j < k; ++j) {
    const double next = ((2 * j + 1 + alpha - x) * current - (j + alpha) * previous) / (j + 1);
    previous = current;
    current = next;
  }
  return current;
}

double Factorial(int k) { return k <= 1 ? 1.0 : k * Factorial(k - 1); }
}  // namespace

double RadialProbability(int n, int l, double r) {
  const double rho = 2 * r / n;
  const double norm =
      std::sqrt(std::pow(2.0 / n, 3) * Factorial(n - l - 1) / (2 * n * Factorial(n + l)));
  const double radial =
      norm * std::exp(-rho / 2) * std::pow(rho, l) * Laguerre(n - l - 1, 2 * l + 1, rho);
  return r * r * radial * radial;
}

std::vector<Subshell> GroundConfiguration(int z) {
  // Subshells fill in order of n + l, and of n where that is equal.
  std::vector<Subshell> order;
  for (int sum = 1; sum <= 8; ++sum) {
    for (int l = (sum - 1) / 2; l >= 0; --l) {
      const int n = sum - l;
      if (l < n) order.push_back({n, l, 0});
    }
  }
  std::vector<Subshell> filled;
  for (Subshell s : order) {
    if (z <= 0) break;
    s.electrons = std::min(z, 2 * (2 * s.l + 1));
    z -= s.electrons;
    filled.push_back(s);
  }
  return filled;
}

std::vector<int> OrbitalBoxes(int l, int electrons) {
  std::vector<int> boxes(2 * l + 1, 0);
  for (int e = 0; e < electrons; ++e) ++boxes[e % boxes.size()];
  return boxes;
}
