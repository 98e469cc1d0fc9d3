// Image buffers from the heap, counted against an optional limit. The blocks
// held are recorded, so that a program ended in the middle of a screen (the
// end of a script, a closed window) can give back what that screen held.
#include "platform/image_memory.h"

#include <cstdlib>
#include <unordered_map>

namespace {
std::unordered_map<void*, std::size_t>& Held() {
  static std::unordered_map<void*, std::size_t> blocks;
  return blocks;
}
std::size_t in_use = 0;
long long limit = -1;
}  // namespace

void* GetImageMemory(std::size_t bytes) {
  if (limit >= 0 && (bytes > static_cast<unsigned long long>(limit) ||
                     in_use > static_cast<unsigned long long>(limit) - bytes)) {
    return nullptr;
  }
  void* block = std::malloc(bytes == 0 ? 1 : bytes);
  if (block == nullptr) return nullptr;
  Held()[block] = bytes;
  in_use += bytes;
  return block;
}

// The size recorded at allocation counts, and a block not handed out here is
// left alone, so a wrong size or a second free cannot corrupt the count or the heap.
void FreeImageMemory(void* block, std::size_t) {
  auto held = Held().find(block);
  if (held == Held().end()) return;
  in_use -= held->second;
  Held().erase(held);
  std::free(block);
}

namespace platform {
std::size_t ImageMemoryInUse() { return in_use; }
void SetImageMemoryLimit(long long new_limit) { limit = new_limit; }

void ReleaseAllImageMemory() {
  for (auto& [block, bytes] : Held()) std::free(block);
  Held().clear();
  in_use = 0;
}
}  // namespace platform
