// SPDX-License-Identifier: GPL-2.0-or-later
// The mouse driver's arrow cursor, drawn by every backend over a converted copy
// of the picture at presentation time so that it never enters the framebuffer.
// Black and white read the same as ARGB words and as RGBA bytes in memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/dirty_region.h"

namespace platform {

constexpr uint32_t kCursorOutline = 0xFF000000;  // black, opaque
constexpr uint32_t kCursorFill = 0xFFFFFFFF;     // white, opaque

// The arrow's box, from its hot spot at the top left.
constexpr int kCursorWidth = 11;
constexpr int kCursorHeight = 19;

// One row of the arrow (0 .. kCursorHeight - 1): 'X' outline, '.' fill, ' '
// transparent, as long as the row reaches; "" outside the arrow.
const char* CursorRow(int row);

// Draws the arrow with its hot spot (the tip) at screen pixel (x, y) into a
// 640 x 480 picture of 32-bit pixels, clipped at the screen edges.
void DrawCursor(uint32_t* argb, int x, int y);

// Where a backend draws the arrow, if it does.
struct CursorSpot {
  bool shown = false;
  int x = 0, y = 0;  // the hot spot, in screen pixels
};

// The arrow's box on the screen, clipped.
ScreenRect CursorBox(const CursorSpot& cursor);

// The arrow appeared, went, or moved while shown.
bool CursorMoved(const CursorSpot& was, const CursorSpot& now);

// What a present of the changes sends: the rectangles the framebuffer changed,
// and the arrow's old and new boxes when it moved, appeared or went.
using PresentRects = std::array<ScreenRect, DirtyRegion::kMaxRects + 2>;
std::size_t ChangedRects(const DirtyRegion& changed, const CursorSpot& was, const CursorSpot& now,
                         PresentRects& out);

}  // namespace platform
