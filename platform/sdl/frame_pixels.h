// SPDX-License-Identifier: GPL-2.0-or-later
// The picture as the window's surface takes it: a rectangle of palette indices
// turned into the surface's own pixels (16, 24 or 32 bits) through the palette
// in force, the mouse cursor drawn over it, and scaled to the window, in one
// pass. Pure, no SDL, so it can be timed and tested on its own.
#pragma once

#include <array>
#include <cstdint>

#include "platform/cursor.h"
#include "platform/dirty_region.h"
#include "platform/framebuffer.h"
#include "platform/sdl/viewport.h"

namespace platform::sdl {

// The 16 palette colours and the arrow's two as pixel values of the
// surface's format.
struct SurfaceColours {
  std::array<uint32_t, 16> palette{};
  uint32_t outline = 0, fill = 0;
};

// A window surface's memory: rows pitch bytes apart, bytes_per_pixel 2, 3 or 4.
struct SurfacePixels {
  uint8_t* pixels = nullptr;
  int pitch = 0;
  int bytes_per_pixel = 4;
};

// The window pixels that show screen rectangle r: those that cover a screen
// pixel of r. Empty (w or h 0) when a picture smaller than the screen shows
// none of r.
WindowRect WindowRectOf(const Viewport& view, const ScreenRect& r);

// Writes the window pixels of screen rectangle r: every one takes the colour
// of the screen pixel it covers, or the arrow's where the arrow is shown.
void ShowScreenRect(const Framebuffer& fb, const SurfaceColours& colours, const ScreenRect& r,
                    const Viewport& view, const CursorSpot& cursor, SurfacePixels out);

// Sets w x h pixels of the surface to one pixel value (the borders' black).
void FillSurface(SurfacePixels out, int w, int h, uint32_t value);

}  // namespace platform::sdl
