// SPDX-License-Identifier: GPL-2.0-or-later
// The drawing state and the clipped pixel primitives: lines walked only along
// their on-screen part, circles row by row, fills by whole rows of a screen-
// aligned 8 x 8 tile, and a scanline flood fill with a visited mask.
#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "platform/machine.h"
#include "platform/wide_stores.h"

namespace platform::raster {

namespace {

using i64 = long long;
using i128 = __int128;

constexpr int kW = kScreenWidth;
constexpr int kH = kScreenHeight;

// The machine's screen, reached without a call: every primitive and mark uses it.
Framebuffer& Fb() { return Machine().screen; }

uint8_t* Row(int y) { return Fb().pixels.data() + static_cast<size_t>(y) * kW; }

// Floor of the square root, exact for every value a circle can ask for.
i64 ISqrt(i64 v) {
  if (v <= 0) return 0;
  // A double's root is within one of the truth for any 64-bit value; the
  // integer steps make it exact.
  i64 s = static_cast<i64>(std::sqrt(static_cast<double>(v)));
  while (s > 0 && static_cast<i128>(s) * s > v) --s;
  while (static_cast<i128>(s + 1) * (s + 1) <= v) ++s;
  return s;
}

bool OnScreen(i64 x, i64 y) {
  return static_cast<unsigned long long>(x) < kW && static_cast<unsigned long long>(y) < kH;
}

// The common case of a line with both ends on the screen, with the same steps
// as the clipped walk below: a pointer moved one pixel along the major axis
// each step, and one across it whenever the remainder reaches the
// denominator; no bounds to test. True when it lit a pixel.
bool WalkOnScreen(uint8_t* pixels, int x1, int y1, int x2, int y2, uint8_t color,
                  unsigned pattern) {
  const int dx = x2 - x1, dy = y2 - y1;
  const int ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
  const std::ptrdiff_t step_x = dx < 0 ? -1 : 1, step_y = dy < 0 ? -kW : kW;
  const bool steep = ay > ax;
  const int da = steep ? ay : ax, db = steep ? ax : ay;
  const std::ptrdiff_t major = steep ? step_y : step_x, minor = steep ? step_x : step_y;
  const int den = 2 * std::max(da, 1);
  uint8_t* p = pixels + y1 * kW + x1;
  int rem = da;
  if ((pattern & kSolidLinePattern) == kSolidLinePattern) {
    // Solid, as most lines are: every step lit, no mask to test.
    for (int i = 0; i <= da; ++i) {
      *p = color;
      p += major;
      rem += 2 * db;
      if (rem >= den) {
        rem -= den;
        p += minor;
      }
    }
    return true;
  }
  bool lit = false;
  for (int i = 0; i <= da; ++i) {
    if ((pattern >> (15 - (i & 15))) & 1) {
      *p = color;
      lit = true;
    }
    p += major;
    rem += 2 * db;
    if (rem >= den) {
      rem -= den;
      p += minor;
    }
  }
  return lit;
}

// One thin line from (a1, b1) along the major axis a to (a2, b2). The minor
// offset after i steps is i * db / da rounded, so a walk that starts at the
// first on-screen step lights exactly the pixels the whole line would.
void WalkLine(i64 x1, i64 y1, i64 x2, i64 y2, uint8_t color, unsigned pattern, bool& touched) {
  if (OnScreen(x1, y1) && OnScreen(x2, y2)) {
    touched |= WalkOnScreen(Fb().pixels.data(), static_cast<int>(x1), static_cast<int>(y1),
                            static_cast<int>(x2), static_cast<int>(y2), color, pattern);
    return;
  }
  const bool steep = std::llabs(y2 - y1) > std::llabs(x2 - x1);
  const i64 a1 = steep ? y1 : x1, b1 = steep ? x1 : y1;
  const i64 a2 = steep ? y2 : x2, b2 = steep ? x2 : y2;
  const i64 amax = (steep ? kH : kW) - 1, bmax = (steep ? kW : kH) - 1;
  const i64 da = std::llabs(a2 - a1), db = std::llabs(b2 - b1);
  const int sa = a2 >= a1 ? 1 : -1, sb = b2 >= b1 ? 1 : -1;

  i64 ilo = sa > 0 ? -a1 : a1 - amax;
  i64 ihi = sa > 0 ? amax - a1 : a1;
  ilo = std::max<i64>(ilo, 0);
  ihi = std::min<i64>(ihi, da);
  if (ilo > ihi) return;

  const i64 den = 2 * std::max<i64>(da, 1);
  // Most lines start on the screen (ilo 0) and need no division at all; a
  // start a few screens away fits 64 bits; only far-off lines need 128.
  i64 q = 0, rem = da;
  if (ilo > 0 && ilo < (i64{1} << 30) && db < (i64{1} << 30)) {
    const i64 num = 2 * ilo * db + da;
    q = num / den;
    rem = num % den;
  } else if (ilo > 0) {
    const i128 num = static_cast<i128>(2) * ilo * db + da;
    q = static_cast<i64>(num / den);
    rem = static_cast<i64>(num % den);
  }
  uint8_t* pixels = Fb().pixels.data();
  for (i64 i = ilo; i <= ihi; ++i) {
    const i64 b = b1 + sb * q;
    if (b >= 0 && b <= bmax) {
      if ((pattern >> (15 - (i & 15))) & 1) {
        const i64 a = a1 + sa * i;
        const i64 x = steep ? b : a, y = steep ? a : b;
        pixels[y * kW + x] = color;
        touched = true;
      }
    } else if ((sb > 0) == (b > bmax)) {
      break;  // the minor coordinate has left the screen for good
    }
    rem += 2 * db;
    if (rem >= den) {
      rem -= den;
      ++q;
    }
  }
}

// Lines with an end off the screen, out of the way of the common case.
[[gnu::noinline]] void ClippedSolidLine(i64 x1, i64 y1, i64 x2, i64 y2, int color) {
  DrawPatternLine(x1, y1, x2, y2, color, NormWidth, kSolidLinePattern);
}

// Half-width of the digital disc of radius r on row dy: the pixels whose centres
// lie within r + 1/2 of the centre (x^2 + dy^2 <= r^2 + r); -1 off the disc.
i64 DiscHalfWidth(i64 r, i64 dy) {
  if (r < 0) return -1;
  const i128 room = static_cast<i128>(r) * r + r - static_cast<i128>(dy) * dy;
  if (room < 0) return -1;
  return ISqrt(static_cast<i64>(room));
}

// Writes colour over x1..x2 of row y, clipped; reports whether it wrote.
bool Span(i64 y, i64 x1, i64 x2, uint8_t color) {
  if (y < 0 || y >= kH) return false;
  x1 = std::max<i64>(x1, 0);
  x2 = std::min<i64>(x2, kW - 1);
  if (x1 > x2) return false;
  std::memset(Row(static_cast<int>(y)) + x1, color, static_cast<size_t>(x2 - x1 + 1));
  return true;
}

// Predefined fills 2..11: lines, slashes, hatches, interleave and dots.
constexpr std::array<FillPattern, 10> kPredefinedPatterns = {{
    {0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // 2 horizontal lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // 3 light slashes
    {0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1, 0x83},  // 4 heavy slashes
    {0xE0, 0x70, 0x38, 0x1C, 0x0E, 0x07, 0x83, 0xC1},  // 5 heavy back slashes
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // 6 light back slashes
    {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08},  // 7 light hatch
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // 8 cross hatch
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // 9 interleave
    {0x80, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00},  // 10 wide dots
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // 11 close dots
}};

FillTile TileOf(const FillPattern& pattern, uint8_t set, uint8_t clear) {
  FillTile tile;
  for (size_t r = 0; r < 8; ++r) {
    const uint64_t mask = kRowMasks[pattern[r]];
    const uint64_t row = (EveryByte(set) & mask) | (EveryByte(clear) & ~mask);
    std::memcpy(tile[r].data(), &row, 8);
  }
  return tile;
}

bool IsSolid(const FillTile& tile) {
  uint64_t first;
  std::memcpy(&first, tile[0].data(), 8);
  if (first != EveryByte(tile[0][0])) return false;
  for (const auto& row : tile)
    if (std::memcmp(row.data(), &first, 8) != 0) return false;
  return true;
}

// Flood fill scratch: a visited stamp per pixel (a new stamp value for every
// fill, so the mask never needs clearing) and the stack of seeds.
struct FloodScratch {
  std::vector<uint32_t> visited = std::vector<uint32_t>(static_cast<size_t>(kW) * kH, 0);
  uint32_t stamp = 0;
  std::vector<int> seeds;  // pixel indices
};

// A tile row as the period of a row of pixels from x1 on: its first byte the
// pixel at x1.
uint64_t PhasedRow(const std::array<uint8_t, 8>& tile_row, i64 x1) {
  uint64_t word;
  std::memcpy(&word, tile_row.data(), 8);
  return Phased(word, static_cast<size_t>(x1 & 7));
}

// A tile row repeated from a span's first pixel on, long enough that a store of
// up to 32 bytes at any pixel of the span takes its bytes from bytes + phase.
struct SpanPattern {
  static constexpr int kStore = 32;
  uint64_t period = 0;  // the first eight bytes
  uint8_t bytes[kStore + 8]{};
  bool solid = true;
  SpanPattern() = default;
  SpanPattern(const std::array<uint8_t, 8>& tile_row, i64 x1) : period(PhasedRow(tile_row, x1)) {
    for (int k = 0; k < kStore + 8; k += 8) std::memcpy(bytes + k, &period, 8);
    solid = period == EveryByte(bytes[0]);
  }
  const uint8_t* At(size_t offset) const { return bytes + (offset & 7); }
};

// From this width on a span goes to the library's memset, or for a pattern
// to RepeatPeriod, whose wide stores pay for the call.
constexpr size_t kLibrarySpan = 64;
// Called through pointers the compiler cannot see through: knowing a span
// is wide, it would put a string instruction in the call's place, whose
// start-up costs more than a row of a few hundred bytes.
void* (*volatile const library_memset)(void*, int, size_t) = std::memset;

// Narrow spans take stores of a fixed size, the last one overlapping the one
// before it, so a span costs its bytes and no more: no library call, no
// string instruction to start up for every row. Calls stores(size) with the
// size for spans of n pixels, chosen once for all the rows of a bar.
template <typename Stores>
void BySize(size_t n, Stores stores) {
  if (n >= 32)
    stores(std::integral_constant<size_t, 32>{});
  else if (n >= 16)
    stores(std::integral_constant<size_t, 16>{});
  else if (n >= 8)
    stores(std::integral_constant<size_t, 8>{});
  else if (n >= 4)
    stores(std::integral_constant<size_t, 4>{});
  else
    stores(std::integral_constant<size_t, 1>{});
}

// Writes n pixels from the pattern in stores of kSize bytes.
template <size_t kSize>
void StoreSpanIn(std::integral_constant<size_t, kSize>, uint8_t* to, size_t n,
                 const SpanPattern& pattern) {
  size_t i = 0;
  for (; i + kSize <= n; i += kSize) std::memcpy(to + i, pattern.At(i), kSize);
  if (i < n) std::memcpy(to + n - kSize, pattern.At(n - kSize), kSize);
}

// The same for a span of any width: a wide one is the library's memset, or
// for a pattern the rows' wide stores.
void FillSpan(uint8_t* to, size_t n, const SpanPattern& pattern) {
  if (n >= kLibrarySpan) {
    if (pattern.solid)
      library_memset(to, pattern.bytes[0], n);
    else
      RepeatRows(to, 0, n, 1, &pattern.period);
    return;
  }
  BySize(n, [&](auto size) { StoreSpanIn(size, to, n, pattern); });
}

// Writes x1..x2 of a row from one tile row. Out of line: the flood fill's
// loop that calls it keeps its registers for the pixels it tests.
[[gnu::noinline]] void TileSpan(uint8_t* row, i64 x1, i64 x2,
                                const std::array<uint8_t, 8>& tile_row) {
  FillSpan(row + x1, static_cast<size_t>(x2 - x1 + 1), SpanPattern(tile_row, x1));
}

FloodScratch& Scratch() {
  static FloodScratch scratch;
  return scratch;
}

}  // namespace

GraphState& State() { return Machine().graph; }

void CountOp() {
  Backend* active = Machine().backend;
  (active != nullptr ? *active : ActiveBackend()).AfterGraphicsOp();
}

void MarkChanged(i64 x1, i64 y1, i64 x2, i64 y2) {
  Framebuffer& fb = Fb();
  ++fb.version;
  fb.changed.Add(x1, y1, x2, y2);
}

void MarkScreenChanged() {
  Framebuffer& fb = Fb();
  ++fb.version;
  fb.changed.AddScreen();
}

void PlotPixel(int x, int y, int color) {
  if (x < 0 || y < 0 || x >= kW || y >= kH) return;
  Framebuffer& fb = Fb();
  uint8_t& p = fb.pixels[static_cast<size_t>(y) * kW + x];
  uint8_t c = static_cast<uint8_t>(color & 15);
  if (p != c) {
    p = c;
    MarkChanged(x, y, x, y);
  }
}

void DrawPatternLine(i64 x1, i64 y1, i64 x2, i64 y2, int color, int thickness, unsigned pattern) {
  const uint8_t c = static_cast<uint8_t>(color & 15);
  bool touched = false;
  if (thickness < 3) {
    WalkLine(x1, y1, x2, y2, c, pattern, touched);
  } else {
    // Three thin lines side by side across the major direction.
    const bool steep = std::llabs(y2 - y1) > std::llabs(x2 - x1);
    for (int k = -1; k <= 1; ++k) {
      if (steep)
        WalkLine(x1 + k, y1, x2 + k, y2, c, pattern, touched);
      else
        WalkLine(x1, y1 + k, x2, y2 + k, c, pattern, touched);
    }
  }
  const i64 side = thickness < 3 ? 0 : 1;
  if (touched)
    MarkChanged(std::min(x1, x2) - side, std::min(y1, y2) - side, std::max(x1, x2) + side,
                std::max(y1, y2) + side);
}

void DrawSolidLine(i64 x1, i64 y1, i64 x2, i64 y2, int color) {
  if (!OnScreen(x1, y1) || !OnScreen(x2, y2)) {
    ClippedSolidLine(x1, y1, x2, y2, color);
    return;
  }
  const int ax = static_cast<int>(x1), ay = static_cast<int>(y1);
  const int bx = static_cast<int>(x2), by = static_cast<int>(y2);
  // The screen's record read once (the pixel stores could alias where it
  // lives), and marked first: the corners are not needed after the walk.
  Framebuffer& fb = Fb();
  ++fb.version;
  fb.changed.AddOnScreen(std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by));
  WalkOnScreen(fb.pixels.data(), ax, ay, bx, by, static_cast<uint8_t>(color & 15),
               kSolidLinePattern);
}

bool StrokeLine(int x1, int y1, int x2, int y2, int color) {
  const uint8_t c = static_cast<uint8_t>(color & 15);
  // WalkLine tests the same, but reached through it the on-screen walk costs
  // stroked text about a tenth more (its 64-bit ends, the flag it sets).
  if (OnScreen(x1, y1) && OnScreen(x2, y2))
    return WalkOnScreen(Fb().pixels.data(), x1, y1, x2, y2, c, kSolidLinePattern);
  bool touched = false;
  WalkLine(x1, y1, x2, y2, c, kSolidLinePattern, touched);
  return touched;
}

void DrawCircle(i64 cx, i64 cy, i64 radius, int color, int thickness) {
  if (radius < 0) return;
  // The outline is the outer disc less the inner disc's interior (its pixels
  // whose four neighbours all lie in it): closed and 8-connected, so a
  // 4-connected flood fill inside cannot leak through it.
  const i64 outer = thickness >= 3 ? radius + 1 : radius;
  const i64 inner = thickness >= 3 ? radius - 1 : radius;
  const uint8_t c = static_cast<uint8_t>(color & 15);
  const i64 y_first = std::max<i64>(cy - outer, 0), y_last = std::min<i64>(cy + outer, kH - 1);
  bool touched = false;
  // The inner disc's half-widths on the rows above, at and below y, rolled down.
  i64 above = DiscHalfWidth(inner, y_first - cy - 1), here = DiscHalfWidth(inner, y_first - cy);
  for (i64 y = y_first; y <= y_last; ++y) {
    const i64 dy = y - cy;
    const i64 below = DiscHalfWidth(inner, dy + 1);
    const i64 w = outer == inner ? here : DiscHalfWidth(outer, dy);
    if (w >= 0) {
      const i64 interior = std::max<i64>(std::min({here - 1, above, below}), -1);
      touched |= Span(y, cx - w, cx - interior - 1, c);
      touched |= Span(y, cx + interior + 1, cx + w, c);
    }
    above = here;
    here = below;
  }
  if (touched) MarkChanged(cx - outer, y_first, cx + outer, y_last);
}

const FillPattern* PredefinedPattern(int style) {
  if (style < 2 || style > 11) return nullptr;
  return &kPredefinedPatterns[static_cast<size_t>(style - 2)];
}

FillTile CurrentFillTile() {
  const GraphState& s = State();
  const uint8_t bk = static_cast<uint8_t>(s.bk_color & 15);
  const uint8_t fg = static_cast<uint8_t>(s.fill.Color & 15);
  if (s.fill.Pattern == EmptyFill) return TileOf(FillPattern{}, fg, bk);
  if (s.fill.Pattern == UserFill) return TileOf(s.user_pattern, fg, bk);
  if (const FillPattern* p = PredefinedPattern(s.fill.Pattern)) return TileOf(*p, fg, bk);
  return TileOf(FillPattern{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, fg, bk);
}

void FillBar(i64 x1, i64 y1, i64 x2, i64 y2, const FillTile& tile) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max<i64>(x1, 0);
  y1 = std::max<i64>(y1, 0);
  x2 = std::min<i64>(x2, kW - 1);
  y2 = std::min<i64>(y2, kH - 1);
  if (x1 > x2 || y1 > y2) return;
  const size_t width = static_cast<size_t>(x2 - x1 + 1);
  const size_t rows = static_cast<size_t>(y2 - y1 + 1);
  uint8_t* top = Row(static_cast<int>(y1)) + x1;
  if (width == static_cast<size_t>(kW) && IsSolid(tile)) {
    std::memset(top, tile[0][0], width * rows);  // whole rows lie end to end
  } else if (width >= kLibrarySpan) {
    // Every row written from its tile row, the eight of them phased once:
    // stores only, as wide as memset's, no row read back to be copied.
    uint64_t periods[8];
    for (size_t k = 0; k < 8; ++k) periods[k] = PhasedRow(tile[(y1 + k) & 7], x1);
    RepeatRows(top, kW, width, rows, periods);
  } else {
    // Narrow rows in a few stores of a fixed size each.
    std::array<SpanPattern, 8> phased;
    for (size_t k = 0; k < std::min<size_t>(rows, 8); ++k)
      phased[k] = SpanPattern(tile[(y1 + k) & 7], x1);
    BySize(width, [&](auto size) {
      for (size_t r = 0; r < rows; ++r) StoreSpanIn(size, top + r * kW, width, phased[r & 7]);
    });
  }
  MarkChanged(x1, y1, x2, y2);
}

void FloodRegion(int x, int y, int border, const FillTile& tile) {
  if (x < 0 || y < 0 || x >= kW || y >= kH) return;
  uint8_t* pixels = Fb().pixels.data();
  const uint8_t edge = static_cast<uint8_t>(border & 15);
  const int seed = y * kW + x;
  if (pixels[seed] == edge) return;

  FloodScratch& f = Scratch();
  if (++f.stamp == 0) {  // the stamps wrapped: start the mask afresh
    std::fill(f.visited.begin(), f.visited.end(), 0);
    f.stamp = 1;
  }
  const uint32_t stamp = f.stamp;
  uint32_t* visited = f.visited.data();
  const bool solid = IsSolid(tile);
  // A pixel belongs to the region while it is unvisited and not the border;
  // filled pixels are visited, so a fill in the region's own colour ends too.
  auto open = [&](int i) { return visited[i] != stamp && pixels[i] != edge; };

  f.seeds.clear();
  f.seeds.push_back(seed);
  int left = x, right = x, top = y, bottom = y;  // what the fill reached
  while (!f.seeds.empty()) {
    const int s = f.seeds.back();
    f.seeds.pop_back();
    if (!open(s)) continue;
    const int row = s / kW, start = row * kW, end = start + kW - 1;
    int l = s, r = s;
    while (l > start && open(l - 1)) --l;
    while (r < end && open(r + 1)) ++r;
    std::fill(visited + l, visited + r + 1, stamp);
    left = std::min(left, l - start);
    right = std::max(right, r - start);
    top = std::min(top, row);
    bottom = std::max(bottom, row);
    if (solid)
      std::memset(pixels + l, tile[0][0], static_cast<size_t>(r - l) + 1);
    else
      TileSpan(pixels + start, l - start, r - start, tile[row & 7]);
    // One seed for each run of open pixels in the rows above and below.
    for (int nrow : {row - 1, row + 1}) {
      if (nrow < 0 || nrow >= kH) continue;
      const int shift = (nrow - row) * kW;
      bool in_run = false;
      for (int i = l + shift; i <= r + shift; ++i) {
        const bool o = open(i);
        if (o && !in_run) f.seeds.push_back(i);
        in_run = o;
      }
    }
  }
  MarkChanged(left, top, right, bottom);
}

}  // namespace platform::raster
