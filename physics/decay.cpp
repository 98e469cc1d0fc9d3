// SPDX-License-Identifier: GPL-2.0-or-later
// Radioactive decay as chance: each nucleus decays in a tick with the
// probability its half-life gives, whatever its neighbours or its age.
#include "physics/decay.h"

#include <cmath>

namespace {
// The chance is compared against a draw from 0 .. 2^24 - 1: steps of 6e-8,
// far finer than any chance the sample can show.
constexpr int kChanceScale = 1 << 24;
}  // namespace

double DecayChancePerTick(double half_life_s, double tick_s) {
  return -std::expm1(-std::log(2.0) * tick_s / half_life_s);
}

double ExpectedNucleiLeft(double n0, double half_life_s, double t_s) {
  return n0 * std::exp2(-t_s / half_life_s);
}

double NucleiLeftSpread(double n0, double half_life_s, double t_s) {
  const double p = std::exp2(-t_s / half_life_s);
  return std::sqrt(n0 * p * (1 - p));
}

double DecayConstantPerS(double half_life_s) { return std::log(2.0) / half_life_s; }

double ActivityBq(double nuclei, double half_life_s) {
  return std::log(2.0) / half_life_s * nuclei;
}

double BinomialChance(int k, int n, double p) {
  if (k < 0 || k > n) return 0;
  if (p <= 0) return k == 0 ? 1 : 0;
  if (p >= 1) return k == n ? 1 : 0;
  // In logarithms: C(2500, 1250) alone is far beyond a double.
  const double log_chance = std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) +
                            k * std::log(p) + (n - k) * std::log1p(-p);
  return std::exp(log_chance);
}

double HalfLifeFromCounts(const std::vector<int>& counts, double interval_s) {
  double weight = 0, t_sum = 0, y_sum = 0;
  int used = 0;
  for (size_t i = 0; i < counts.size(); ++i) {
    if (counts[i] <= 0) continue;
    const double w = counts[i];
    weight += w;
    t_sum += w * (static_cast<double>(i) + 0.5) * interval_s;
    y_sum += w * std::log(w);
    ++used;
  }
  if (used < 2) return NAN;
  const double t_mean = t_sum / weight, y_mean = y_sum / weight;
  double tt = 0, ty = 0;
  for (size_t i = 0; i < counts.size(); ++i) {
    if (counts[i] <= 0) continue;
    const double w = counts[i], dt = (static_cast<double>(i) + 0.5) * interval_s - t_mean;
    tt += w * dt * dt;
    ty += w * dt * (std::log(w) - y_mean);
  }
  const double slope = ty / tt;
  return slope < 0 ? -std::log(2.0) / slope : NAN;
}

DecaySample::DecaySample(int nuclei, int (*random)(int))
    : random_(random), intact_(nuclei, 1), left_(nuclei) {}

std::vector<int> DecaySample::Tick(double chance) {
  const int threshold = static_cast<int>(std::lround(chance * kChanceScale));
  std::vector<int> decayed;
  for (int i = 0; i < size(); ++i) {
    if (intact_[i] && random_(kChanceScale) < threshold) {
      intact_[i] = 0;
      decayed.push_back(i);
    }
  }
  left_ -= static_cast<int>(decayed.size());
  return decayed;
}

void DecaySample::Reset() {
  intact_.assign(intact_.size(), 1);
  left_ = size();
}
