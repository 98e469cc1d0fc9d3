// Image buffers from the heap, counted against an optional limit.
#include "platform/image_memory.h"

#include <cstdlib>

namespace {
std::size_t in_use = 0;
long long limit = -1;
}  // namespace

void* GetImageMemory(std::size_t bytes) {
  if (limit >= 0 && static_cast<long long>(in_use + bytes) > limit) return nullptr;
  void* block = std::malloc(bytes == 0 ? 1 : bytes);
  if (block != nullptr) in_use += bytes;
  return block;
}

void FreeImageMemory(void* block, std::size_t bytes) {
  if (block == nullptr) return;
  std::free(block);
  in_use -= bytes;
}

namespace platform {
std::size_t ImageMemoryInUse() { return in_use; }
void SetImageMemoryLimit(long long new_limit) { limit = new_limit; }
}  // namespace platform
