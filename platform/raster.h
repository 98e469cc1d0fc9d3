// SPDX-License-Identifier: GPL-2.0-or-later
// Inside the graphics library: the drawing state and the clipped pixel, line,
// circle, fill and flood primitives that the shapes, fills, images and stroked
// text are built from. None of these counts an operation; the public calls do.
#pragma once

#include <array>
#include <cstdint>

#include "graph.h"

namespace platform::raster {

struct GraphState {
  int color = 15;
  int bk_color = 0;
  int cp_x = 0, cp_y = 0;  // current position
  LineSettingsType line{SolidLn, 0xFFFF, NormWidth};
  FillSettingsType fill{SolidFill, 15};
  FillPattern user_pattern{};
  TextSettingsType text{DefaultFont, HorizDir, 1, LeftText, TopText};
  int graph_result = grOk;
};

GraphState& State();

// Counts one graphics operation (tell the backend); every public operation calls it.
void CountOp();

// Clipped to the screen; any coordinates are safe.
void PlotPixel(int x, int y, int color);
// A solid thin line in the colour, clipped, that marks nothing: for drawings
// of many lines (stroked text) that mark what they changed once. True when it
// wrote a pixel.
bool StrokeLine(int x1, int y1, int x2, int y2, int color);

// Line styles as 16-bit on/off masks, the most significant bit first along the line.
constexpr unsigned kSolidLinePattern = 0xFFFF;
constexpr unsigned LineStylePattern(int style, unsigned user_pattern) {
  switch (style) {
    case 1:
      return 0xCCCC;  // dotted
    case 2:
      return 0xFE38;  // centre: long dash, short dash
    case 3:
      return 0xF8F8;  // dashed
    case 4:
      return user_pattern & 0xFFFF;
    default:
      return kSolidLinePattern;
  }
}
// A line with an on/off mask; endpoints may lie anywhere in 64-bit range.
void DrawPatternLine(long long x1, long long y1, long long x2, long long y2, int color,
                     int thickness, unsigned pattern);
// The same for a thin solid line, as most lines are: one with both ends on
// the screen is walked and marked with no clipping and no mask.
void DrawSolidLine(long long x1, long long y1, long long x2, long long y2, int color);

// A circle outline: thickness 1 a closed 8-connected ring, 3 the band r-1..r+1.
// Negative radii draw nothing.
void DrawCircle(long long cx, long long cy, long long radius, int color, int thickness);

// Eight pixels' bits (the top bit the leftmost pixel) as eight bytes, 0xFF
// where the bit is set, the leftmost pixel first in memory: a row of a glyph
// or a fill pattern written as one word.
inline constexpr std::array<uint64_t, 256> kRowMasks = [] {
  std::array<uint64_t, 256> masks{};
  for (int bits = 0; bits < 256; ++bits)
    for (int b = 0; b < 8; ++b)
      if (bits & (0x80 >> b)) masks[static_cast<size_t>(bits)] |= uint64_t{0xFF} << (8 * b);
  return masks;
}();
// A byte repeated in all eight bytes of a word.
constexpr uint64_t EveryByte(uint8_t value) { return value * 0x0101010101010101ULL; }

// The colour of every cell of the 8 x 8 fill tile, aligned to the screen: pixel
// (x, y) takes tile[y & 7][x & 7].
using FillTile = std::array<std::array<uint8_t, 8>, 8>;
// The bitmap of a predefined fill style 2..11 (nullptr for any other style).
const FillPattern* PredefinedPattern(int style);
// The tile for the current fill style, colour and background colour.
FillTile CurrentFillTile();

// Fills the rectangle between two corners given in either order, inclusive.
void FillBar(long long x1, long long y1, long long x2, long long y2, const FillTile& tile);
// Fills the 4-connected region around the seed that the border colour bounds.
void FloodRegion(int x, int y, int border, const FillTile& tile);

// Pixels changed within the rectangle between two corners (inclusive, any
// order, clipped): the window presents them again.
void MarkChanged(long long x1, long long y1, long long x2, long long y2);
// The whole screen or the palette changed.
void MarkScreenChanged();

}  // namespace platform::raster
