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
// The decay constant lambda = ln 2 / T½ and the activity A = lambda N, in decays a second.
double DecayConstantPerS(double half_life_s);
double ActivityPerS(double nuclei, double half_life_s);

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
