// SPDX-License-Identifier: GPL-2.0-or-later
// Random numbers: a generator seeded from the clock, or from a fixed seed for
// repeatable runs.
#pragma once

#include <cstdint>

void Randomize();
// A random integer uniform over 0 .. n - 1 (0 when n <= 0).
int Random(int n);

namespace platform {
// Every later Randomize uses this seed instead of the clock.
void SetFixedSeed(uint32_t seed);
}  // namespace platform
