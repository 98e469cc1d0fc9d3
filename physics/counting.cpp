// SPDX-License-Identifier: GPL-2.0-or-later
// Poisson's law and draws from it, for counters that count decays and alphas.
#include "physics/counting.h"

#include <cmath>
#include <numbers>

namespace {
// Uniform draws in steps of 2^-24, as the decay sample draws its chances.
constexpr int kUniformScale = 1 << 24;
constexpr double kCountingLimit = 30;
}  // namespace

double PoissonChance(int k, double mean) {
  if (k < 0) return 0;
  if (mean <= 0) return k == 0 ? 1 : 0;
  return std::exp(k * std::log(mean) - mean - std::lgamma(k + 1.0));
}

double UniformDraw(int (*random)(int)) {
  return static_cast<double>(random(kUniformScale)) / kUniformScale;
}

int PoissonDraw(double mean, int (*random)(int)) {
  if (mean <= 0) return 0;
  if (mean <= kCountingLimit) {
    // Multiply uniform draws until the product falls below e^-mean.
    const double floor = std::exp(-mean);
    double product = 1;
    int count = -1;
    do {
      product *= 1.0 - UniformDraw(random);
      ++count;
    } while (product > floor);
    return count;
  }
  // Box and Muller's normal draw.
  const double u = 1.0 - UniformDraw(random), v = UniformDraw(random);
  const double normal = std::sqrt(-2.0 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
  const double count = std::round(mean + std::sqrt(mean) * normal);
  return count < 0 ? 0 : static_cast<int>(count);
}
