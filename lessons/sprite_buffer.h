// SPDX-License-Identifier: GPL-2.0-or-later
// A captured screen rectangle held in an image buffer, as the animations keep
// their sprites. Relies on platform/image_memory.h and the graphics library.
#pragma once

#include <cstddef>

class SpriteBuffer {
 public:
  SpriteBuffer() = default;
  ~SpriteBuffer() { Release(); }
  SpriteBuffer(const SpriteBuffer&) = delete;
  SpriteBuffer& operator=(const SpriteBuffer&) = delete;

  // Allocates the buffer for the rectangle and captures it with GetImage. When
  // the memory cannot be had the program ends at once with exit code 0.
  void Capture(int left, int top, int right, int bottom);
  void Put(int x, int y, int mode) const;
  void Release();

 private:
  void* image_ = nullptr;
  std::size_t bytes_ = 0;
};
