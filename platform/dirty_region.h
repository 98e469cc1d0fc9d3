// SPDX-License-Identifier: GPL-2.0-or-later
// What changed on the screen since a backend last showed it, for backends that
// present only what changed (the window, the browser). A change marks the 8 x 8
// tiles it touches, a few word operations whatever its size, so marking costs
// the drawing nothing measurable; a present asks for the marked tiles as a few
// rectangles, worked out once. Pure, no backend.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace platform {

// A rectangle of screen pixels: x, y its top left corner, w, h its size.
struct ScreenRect {
  int x = 0, y = 0, w = 0, h = 0;
  int Right() const { return x + w; }   // one past the last column
  int Bottom() const { return y + h; }  // one past the last row
  long long Area() const { return static_cast<long long>(w) * h; }
};

namespace dirty_tiles {
// A row of tiles as bits, bit c the tile in column c, and for each column the
// bits of the columns from it rightward and from it leftward: the tiles of a
// change are one row of bits, two loads and an and.
using TileRow = unsigned __int128;
constexpr int kColumns = 80;
constexpr std::array<TileRow, kColumns> ColumnMasks(bool rightward) {
  std::array<TileRow, kColumns> masks{};
  for (int c = 0; c < kColumns; ++c)
    for (int k = 0; k < kColumns; ++k)
      if (rightward ? k >= c : k <= c) masks[static_cast<std::size_t>(c)] |= TileRow{1} << k;
  return masks;
}
inline constexpr std::array<TileRow, kColumns> kFromColumn = ColumnMasks(true);
inline constexpr std::array<TileRow, kColumns> kToColumn = ColumnMasks(false);
}  // namespace dirty_tiles

class DirtyRegion {
 public:
  // Few rectangles keep a present to a handful of copies; a change far from
  // the others gets one of its own, so two small sprites at the screen's two
  // ends do not make the space between them count as changed.
  static constexpr int kMaxRects = 16;
  // Changes are kept to the tile: a rectangle reaches at most this far past
  // what was drawn.
  static constexpr int kTile = 8;

  // Adds the rectangle between two corners (inclusive, in any order, anywhere:
  // it is clipped to the screen). Inline: every drawing operation calls it.
  void Add(long long x1, long long y1, long long x2, long long y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x2 < 0 || y2 < 0 || x1 >= kColumns * kTile || y1 >= kRows * kTile) return;
    AddOnScreen(static_cast<int>(std::max(x1, 0LL)), static_cast<int>(std::max(y1, 0LL)),
                static_cast<int>(std::min<long long>(x2, kColumns * kTile - 1)),
                static_cast<int>(std::min<long long>(y2, kRows * kTile - 1)));
  }
  // The same for corners already in order and on the screen (x1 <= x2, y1 <=
  // y2): the quick drawing paths know that and skip the clipping.
  void AddOnScreen(int x1, int y1, int x2, int y2) {
    const TileRow columns = dirty_tiles::kFromColumn[static_cast<std::size_t>(x1 / kTile)] &
                            dirty_tiles::kToColumn[static_cast<std::size_t>(x2 / kTile)];
    for (int r = y1 / kTile; r <= y2 / kTile; ++r) tiles_[static_cast<std::size_t>(r)] |= columns;
    any_ = true;
    built_ = false;
  }
  void AddScreen();
  void Clear();
  bool Empty() const { return !any_; }
  // The marked tiles as at most kMaxRects rectangles that cover them all.
  int Count() const { return static_cast<int>(Rects().count); }
  const ScreenRect& operator[](int i) const { return Rects().rects[static_cast<std::size_t>(i)]; }
  const ScreenRect* begin() const { return Rects().rects.data(); }
  const ScreenRect* end() const { return Rects().rects.data() + Rects().count; }

 private:
  static constexpr int kColumns = dirty_tiles::kColumns, kRows = 60;  // tiles across and down
  using TileRow = dirty_tiles::TileRow;

  struct RectList {
    std::array<ScreenRect, kMaxRects> rects{};
    std::size_t count = 0;
    void Insert(ScreenRect r);
    void Remove(std::size_t i);
  };
  const RectList& Rects() const;

  std::array<TileRow, kRows> tiles_{};
  bool any_ = false;
  mutable bool built_ = true;  // rects_ holds the tiles as marked now
  mutable RectList rects_;
};

// The smallest rectangle holding both.
ScreenRect Union(const ScreenRect& a, const ScreenRect& b);
// Their common part (w or h 0 when they do not meet).
ScreenRect Intersection(const ScreenRect& a, const ScreenRect& b);

}  // namespace platform
