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

double ActivityPerS(double nuclei, double half_life_s) {
  return DecayConstantPerS(half_life_s) * nuclei;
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
