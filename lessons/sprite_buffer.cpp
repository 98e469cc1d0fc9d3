// SPDX-License-Identifier: GPL-2.0-or-later
// Sprite buffers for the animations: allocation, capture, drawing and release.
// A failed allocation ends the program silently with exit code 0.
#include "lessons/sprite_buffer.h"

#include "platform/graph.h"
#include "platform/image_memory.h"
#include "platform/program_exit.h"

void SpriteBuffer::Capture(int left, int top, int right, int bottom) {
  Release();
  std::size_t bytes = ImageSize(left, top, right, bottom);
  image_ = GetImageMemory(bytes);
  if (image_ == nullptr) platform::ExitProgram(0);  // the holders' destructors free the rest
  bytes_ = bytes;
  GetImage(left, top, right, bottom, image_);
}

void SpriteBuffer::Put(int x, int y, int mode) const {
  if (image_ != nullptr) PutImage(x, y, image_, mode);
}

void SpriteBuffer::Release() {
  FreeImageMemory(image_, bytes_);
  image_ = nullptr;
  bytes_ = 0;
}
