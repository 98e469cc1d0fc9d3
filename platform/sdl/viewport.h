// SPDX-License-Identifier: GPL-2.0-or-later
// Where the 640 x 480 picture sits in the window: the largest whole scale that
// fits (a fraction only when the window is smaller than the picture), centred,
// with the rest left as black borders. Pure arithmetic, no SDL.
#pragma once

namespace platform::sdl {

struct Viewport {
  int x = 0, y = 0;  // top left of the picture in window pixels
  int w = 0, h = 0;  // size of the picture in window pixels
};

// A rectangle of window pixels: top left corner and size.
struct WindowRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// The picture's place in an output of out_w x out_h pixels.
Viewport FitPicture(int out_w, int out_h);

// The whole factor a window should start with on a desktop of desk_w x desk_h:
// the largest that fits, at least 1.
int StartScale(int desk_w, int desk_h);

// A window point to a screen pixel, clamped to the screen (the borders map to
// the nearest edge pixel).
void WindowToScreen(const Viewport& view, int wx, int wy, int& sx, int& sy);

// The window point at the centre of a screen pixel.
void ScreenToWindow(const Viewport& view, int sx, int sy, int& wx, int& wy);

}  // namespace platform::sdl
