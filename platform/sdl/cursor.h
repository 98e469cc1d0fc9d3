// The mouse driver's arrow cursor, drawn over a converted copy of the picture
// at presentation time so that it never enters the framebuffer. Pure, no SDL.
#pragma once

#include <cstdint>

namespace platform::sdl {

constexpr uint32_t kCursorOutline = 0xFF000000;  // ARGB black
constexpr uint32_t kCursorFill = 0xFFFFFFFF;     // ARGB white

// Draws the arrow with its hot spot (the tip) at screen pixel (x, y) into a
// 640 x 480 ARGB picture, clipped at the screen edges.
void DrawCursor(uint32_t* argb, int x, int y);

}  // namespace platform::sdl
