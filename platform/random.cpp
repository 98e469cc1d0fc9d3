// A linear congruential generator, seeded from the clock or a fixed seed.
#include "platform/random.h"

#include <optional>

#include "platform/backend.h"

namespace {
uint32_t state = 0;
std::optional<uint32_t> fixed_seed;
}  // namespace

namespace platform {
void SetFixedSeed(uint32_t seed) { fixed_seed = seed; }
}  // namespace platform

void Randomize() { state = fixed_seed ? *fixed_seed : platform::ActiveBackend().ClockSeed(); }

int Random(int n) {
  if (n <= 0) return 0;
  state = state * 134775813u + 1u;
  return static_cast<int>((static_cast<uint64_t>(state) * static_cast<uint64_t>(n)) >> 32);
}
