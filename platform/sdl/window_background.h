// SPDX-License-Identifier: GPL-2.0-or-later
// Lets the X server paint the window's borders: a window with a background
// colour is cleared to it by the server wherever it is exposed or resized, so
// the window surface needs to hold the picture alone.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace platform::sdl {

// Call before the window is first shown, with a pixel value of the window
// surface's format. True when the server now paints the window's background
// in that colour; false where it cannot (not on X, or a visual in which the
// value may stand for another colour), and the borders must be drawn.
bool PaintBackground(SDL_Window* window, uint32_t pixel);

// The whole window painted in its background by the server, without an
// expose: for a surface whose size changed while the window's own did not
// (full screen without a window manager), whose old picture nothing clears.
void ClearToBackground(SDL_Window* window);

}  // namespace platform::sdl
