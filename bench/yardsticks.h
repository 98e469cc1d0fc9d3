// SPDX-License-Identifier: GPL-2.0-or-later
// The yardsticks every figure is set beside, measured in the same run: the
// machine's own memset of the same bytes, a plain copy of the same pixels,
// and a plain Bresenham line with no clipping, style or marking. A figure as a
// multiple of its yardstick holds from one machine and one load to another
// far better than a time does.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bench {

// The library's memset, called (never inlined or turned into a string
// instruction by the compiler) on the whole screen.
void MemsetScreen(uint8_t colour);
// The same on each row's span of the given width, centred, every row.
void MemsetRows(int width, uint8_t colour);
// Copies an 8 x 8 cell from a glyph to the screen, count cells along a row
// from (x, y): the opaque blit a bitmap font's text is set beside.
void PlainBlit8x8(int x, int y, int count, uint8_t colour);
// Copies a w x h block to the screen at (x, y), row by row.
void PlainBlit(int x, int y, int w, int h);
// A textbook Bresenham line, both ends on the screen.
void PlainBresenham(int x1, int y1, int x2, int y2, uint8_t colour);

// Lines as short as the strokes of text and the cloud's samples: the same
// set for the library's lines and for the yardstick.
struct ShortLine {
  int x1, y1, x2, y2;
};
constexpr int kShortLines = 64;
const ShortLine* ShortLines();

}  // namespace bench
