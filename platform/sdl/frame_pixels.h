// The picture as the window's texture takes it: palette indices turned into
// 32-bit ARGB through the palette in force. Pure, no SDL, so it can be timed
// and tested on its own.
#pragma once

#include <cstdint>

#include "platform/framebuffer.h"

namespace platform::sdl {

// Writes the 640 x 480 ARGB picture of the framebuffer into argb.
void FrameToArgb(const Framebuffer& fb, uint32_t* argb);

}  // namespace platform::sdl
