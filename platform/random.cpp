// SPDX-License-Identifier: GPL-2.0-or-later
// A linear congruential generator, seeded from the clock or a fixed seed.
#include "platform/random.h"

#include "platform/backend.h"
#include "platform/machine.h"

namespace platform {
void SetFixedSeed(uint32_t seed) { Machine().random.fixed_seed = seed; }
}  // namespace platform

void Randomize() {
  platform::RandomGenerator& r = platform::Machine().random;
  r.state = r.fixed_seed ? *r.fixed_seed : platform::ActiveBackend().ClockSeed();
}

int Random(int n) {
  if (n <= 0) return 0;
  uint32_t& state = platform::Machine().random.state;
  state = state * 134775813u + 1u;
  return static_cast<int>((static_cast<uint64_t>(state) * static_cast<uint64_t>(n)) >> 32);
}
