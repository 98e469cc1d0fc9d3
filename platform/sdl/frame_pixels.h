// The picture as the window's surface takes it: palette indices turned into
// 32-bit ARGB through the palette in force, then scaled to the window. Pure,
// no SDL, so it can be timed and tested on its own.
#pragma once

#include <cstdint>

#include "platform/framebuffer.h"
#include "platform/sdl/viewport.h"

namespace platform::sdl {

// Writes the 640 x 480 ARGB picture of the framebuffer into argb.
void FrameToArgb(const Framebuffer& fb, uint32_t* argb);

// Scales a 640 x 480 picture into the view's rectangle of a picture whose rows
// are pitch pixels apart, each window pixel taking the screen pixel it covers.
void ScaleArgb(const uint32_t* picture, const Viewport& view, uint32_t* out, int pitch);

}  // namespace platform::sdl
