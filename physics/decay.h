// SPDX-License-Identifier: GPL-2.0-or-later
// Radioactive decay of a small sample: the chance that one nucleus decays in a
// tick of the given length, the expected number left, and a sample of nuclei
// that decay one by one at random. Pure computation, no drawing; the random
// numbers come from the caller (the program's generator in the explorer).
#pragma once

#include <cstdint>
#include <vector>

// The chance that a nucleus decays within tick_s seconds: 1 - 2^(-tick / T½).
double DecayChancePerTick(double half_life_s, double tick_s);
// The number a sample of n0 nuclei is expected to keep after t seconds.
double ExpectedNucleiLeft(double n0, double half_life_s, double t_s);
// The standard deviation of that number: each nucleus is left with the chance
// p = 2^(-t / T½) on its own, so the count is binomial, sqrt(n0 p (1 - p)).
double NucleiLeftSpread(double n0, double half_life_s, double t_s);
// The decay constant lambda = ln 2 / T½, a second.
double DecayConstantPerS(double half_life_s);
// The activity of n nuclei, A = λ N with λ = ln 2 / T½: decays a second.
double ActivityBq(double nuclei, double half_life_s);

// The chance of exactly k decays among n intact nuclei that each decay with
// chance p: the binomial law, C(n, k) p^k (1 - p)^(n - k).
double BinomialChance(int k, int n, double p);
// The half-life read from the slope of ln(count) against time: a straight
// line fitted through the counts of equal intervals of interval_s seconds
// (the first from 0), each weighted by its count, since a count's spread
// grows as its square root. NaN unless two intervals hold counts and the
// line falls.
double HalfLifeFromCounts(const std::vector<int>& counts, double interval_s);

// Nuclei that are each either intact or decayed. Every tick each intact
// nucleus decays with the same chance, drawn from random(n), which answers a
// whole number from 0 to n - 1 uniformly (the program's Random).
class DecaySample {
 public:
  DecaySample(int nuclei, int (*random)(int));

  // One tick: returns the indices of the nuclei that decayed in it.
  std::vector<int> Tick(double chance);
  // Every nucleus intact again.
  void Reset();

  int size() const { return static_cast<int>(intact_.size()); }
  int left() const { return left_; }
  bool intact(int i) const { return intact_[i] != 0; }

 private:
  int (*random_)(int);
  std::vector<uint8_t> intact_;
  int left_;
};
