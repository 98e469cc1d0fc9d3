// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/yardsticks.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/framebuffer.h"

namespace bench {
namespace {

constexpr int kW = platform::kScreenWidth, kH = platform::kScreenHeight;

// Through a pointer the compiler cannot see through: the library's own memset
// and memcpy, as a program calling them with a length known only at run time gets.
void* (*volatile library_memset)(void*, int, size_t) = std::memset;
void* (*volatile library_memcpy)(void*, const void*, size_t) = std::memcpy;

// The buffer is asked for again at each use, so no pointer into it outlives a call.
uint8_t* Pixels() { return platform::Screen().pixels.data(); }

// Built once, on the first call, so later blits pay only for the check that it exists. Values stay
// within 0 to 15: i = 9 gives (45 + 1) % 16 = 14.
const std::array<uint8_t, 64>& Glyph() {
  static const std::array<uint8_t, 64> glyph = [] {
    std::array<uint8_t, 64> g{};
    for (size_t i = 0; i < g.size(); ++i) g[i] = static_cast<uint8_t>((i * 5 + i / 8) % 16);
    return g;
  }();
  return glyph;
}

// The array is as large as the screen, so it is built on the heap instead of the stack. Its size
// is also the limit for PlainBlit: w * h bytes are read from its start.
const std::array<uint8_t, static_cast<size_t>(kW) * kH>& Block() {
  static const auto block = [] {
    auto b = std::make_unique<std::array<uint8_t, static_cast<size_t>(kW) * kH>>();
    for (size_t i = 0; i < b->size(); ++i) (*b)[i] = static_cast<uint8_t>(i % 13);
    return b;
  }();
  return *block;
}

}  // namespace

void MemsetScreen(uint8_t colour) {
  library_memset(Pixels(), colour, static_cast<size_t>(kW) * kH);
}

void MemsetRows(int width, uint8_t colour) {
  // An odd remainder falls to the right: with 5 pixels to spare, 2 are left free before the span
  // and 3 after it. The width must lie within 0 to kW.
  uint8_t* at = Pixels() + (kW - width) / 2;
  for (int y = 0; y < kH; ++y, at += kW) library_memset(at, colour, static_cast<size_t>(width));
}

void PlainBlit8x8(int x, int y, int count, uint8_t colour) {
  const uint8_t* glyph = Glyph().data();
  for (int c = 0; c < count; ++c) {
    uint8_t* at = Pixels() + static_cast<size_t>(y) * kW + x + 8 * c;
    for (int r = 0; r < 8; ++r, at += kW) {
      uint64_t row;
      // A memcpy of 8 bytes moves a whole glyph row as one value, whatever the alignment of the
      // address.
      std::memcpy(&row, glyph + 8 * r, 8);
      row ^= colour;
      std::memcpy(at, &row, 8);
    }
  }
}

void PlainBlit(int x, int y, int w, int h) {
  const uint8_t* from = Block().data();
  uint8_t* to = Pixels() + static_cast<size_t>(y) * kW + x;
  // The source rows lie packed w bytes apart, the screen's kW apart, hence the two different
  // steps.
  for (int r = 0; r < h; ++r, to += kW, from += w) library_memcpy(to, from, static_cast<size_t>(w));
}

void PlainBresenham(int x1, int y1, int x2, int y2, uint8_t colour) {
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  uint8_t* pixels = Pixels();
  for (;;) {
    pixels[static_cast<size_t>(y1) * kW + x1] = colour;
    if (x1 == x2 && y1 == y2) break;
    // Both tests use this one value, taken before err changes, so a single pass can step in x and
    // y together. From (0, 0) to (3, 1) err starts at 2 and the pixels are (0, 0), (1, 0), (2, 1),
    // (3, 1).
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

const ShortLine* ShortLines() {
  static const std::array<ShortLine, kShortLines> lines = [] {
    std::array<ShortLine, kShortLines> l{};
    for (int i = 0; i < kShortLines; ++i) {
      // Starts fall within x 20 to 619 and y 20 to 459, and no end is more than 12 pixels away on
      // either axis. For i = 7 the line runs from (463, 259) to (459, 267).
      const int x = 20 + (i * 149) % 600, y = 20 + (i * 97) % 440;
      const int len = 1 + i % 12;
      // Every direction: flat, steep, both diagonals, a point now and then.
      l[static_cast<size_t>(i)] = {x, y, x + (i % 4 < 2 ? len : -len / 2),
                                   y + (i % 3 == 0 ? len / 3 : len)};
    }
    return l;
  }();
  return lines.data();
}

}  // namespace bench
