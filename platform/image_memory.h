// SPDX-License-Identifier: GPL-2.0-or-later
// Heap memory for short-lived image buffers (help boxes, sprites), with an
// optional limit on what can be held at once.
#pragma once

#include <cstddef>

// nullptr when the block cannot be had.
void* GetImageMemory(std::size_t bytes);
void FreeImageMemory(void* block, std::size_t bytes);

namespace platform {
std::size_t ImageMemoryInUse();
// limit < 0: no limit.
void SetImageMemoryLimit(long long limit);
// After the program has ended: frees every block still held.
void ReleaseAllImageMemory();
}  // namespace platform
