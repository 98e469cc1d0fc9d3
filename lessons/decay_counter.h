// SPDX-License-Identifier: GPL-2.0-or-later
// Counting decays: a sample of 100, 400 or 2500 nuclei watched by a counter
// that clicks for each decay, with its activity plotted live against A = λN
// (on a linear or a logarithmic scale, where the half-life is read from the
// slope) and the counts in each frame against the law of chance. Opened from
// the radioactive decay explorer with its half-life.
#pragma once

#include <cstdint>

// The half-lives the decay screens offer, in seconds.
inline constexpr int kDecayHalfLivesS[] = {1, 2, 5, 10, 20};

void RunDecayCounter(int16_t& choice, int half_life_index);
