// SPDX-License-Identifier: GPL-2.0-or-later
// Image buffers from the heap, counted against an optional limit. The blocks
// held are recorded, so that a program ended in the middle of a screen (the
// end of a script, a closed window) can give back what that screen held.
#include "platform/image_memory.h"

#include <cstdlib>

#include "platform/machine.h"

namespace {
platform::ImageMemory& Memory() { return platform::Machine().image_memory; }
}  // namespace

void* GetImageMemory(std::size_t bytes) {
  platform::ImageMemory& m = Memory();
  if (m.limit >= 0 && (bytes > static_cast<unsigned long long>(m.limit) ||
                       m.in_use > static_cast<unsigned long long>(m.limit) - bytes)) {
    return nullptr;
  }
  void* block = std::malloc(bytes == 0 ? 1 : bytes);
  if (block == nullptr) return nullptr;
  m.held[block] = bytes;
  m.in_use += bytes;
  return block;
}

// The size recorded at allocation counts, and a block not handed out here is
// left alone, so a wrong size or a second free cannot corrupt the count or the heap.
void FreeImageMemory(void* block, std::size_t) {
  platform::ImageMemory& m = Memory();
  auto held = m.held.find(block);
  if (held == m.held.end()) return;
  m.in_use -= held->second;
  m.held.erase(held);
  std::free(block);
}

namespace platform {
std::size_t ImageMemoryInUse() { return Memory().in_use; }
void SetImageMemoryLimit(long long new_limit) { Memory().limit = new_limit; }

void ReleaseAllImageMemory() {
  ImageMemory& m = Memory();
  for (auto& [block, bytes] : m.held) std::free(block);
  m.held.clear();
  m.in_use = 0;
}
}  // namespace platform
