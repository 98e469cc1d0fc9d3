// SPDX-License-Identifier: GPL-2.0-or-later
// What changed on the screen since a backend last showed it: a few rectangles
// that the graphics operations widen as they draw, for backends that present
// only what changed (the window, the browser). Pure, no backend.
#pragma once

#include <array>
#include <cstddef>

namespace platform {

// A rectangle of screen pixels: x, y its top left corner, w, h its size.
struct ScreenRect {
  int x = 0, y = 0, w = 0, h = 0;
  int Right() const { return x + w; }   // one past the last column
  int Bottom() const { return y + h; }  // one past the last row
  long long Area() const { return static_cast<long long>(w) * h; }
};

class DirtyRegion {
 public:
  // Few rectangles keep a present to a handful of copies; a change far from
  // the others gets one of its own, so two small sprites at the screen's two
  // ends do not make the space between them count as changed.
  static constexpr int kMaxRects = 16;

  // Adds the rectangle between two corners (inclusive, in any order, anywhere:
  // it is clipped to the screen).
  void Add(long long x1, long long y1, long long x2, long long y2);
  void AddScreen();
  void Clear() { count_ = 0; }
  bool Empty() const { return count_ == 0; }
  int Count() const { return count_; }
  const ScreenRect& operator[](int i) const { return rects_[static_cast<std::size_t>(i)]; }
  const ScreenRect* begin() const { return rects_.data(); }
  const ScreenRect* end() const { return rects_.data() + count_; }

 private:
  void Insert(ScreenRect r);
  void Remove(int i);

  std::array<ScreenRect, kMaxRects> rects_{};
  int count_ = 0;
  int last_ = 0;  // the rectangle the last change went into: the next one is likely near
};

// The smallest rectangle holding both.
ScreenRect Union(const ScreenRect& a, const ScreenRect& b);
// Their common part (w or h 0 when they do not meet).
ScreenRect Intersection(const ScreenRect& a, const ScreenRect& b);

}  // namespace platform
