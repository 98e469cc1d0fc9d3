// SPDX-License-Identifier: GPL-2.0-or-later
// Dirty rectangles: a change joins a rectangle it lies close to (the two
// together waste few unchanged pixels), else it starts one of its own; when
// all are taken, it joins the one that grows least.
#include "platform/dirty_region.h"

#include <algorithm>

#include "platform/framebuffer.h"

namespace platform {
namespace {

// Unchanged pixels two rectangles may bring into their union and still be
// joined: about one 32 x 32 block, as much as a present's per-rectangle
// overhead costs.
constexpr long long kJoinWastePixels = 1024;

// Pixels in the union's box that neither rectangle covers.
long long Waste(const ScreenRect& a, const ScreenRect& b) {
  return Union(a, b).Area() - a.Area() - b.Area() + Intersection(a, b).Area();
}

}  // namespace

ScreenRect Union(const ScreenRect& a, const ScreenRect& b) {
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.Right(), b.Right()) - x, std::max(a.Bottom(), b.Bottom()) - y};
}

ScreenRect Intersection(const ScreenRect& a, const ScreenRect& b) {
  const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  const int r = std::min(a.Right(), b.Right()), bottom = std::min(a.Bottom(), b.Bottom());
  if (r <= x || bottom <= y) return {x, y, 0, 0};
  return {x, y, r - x, bottom - y};
}

void DirtyRegion::Add(long long x1, long long y1, long long x2, long long y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max<long long>(x1, 0);
  y1 = std::max<long long>(y1, 0);
  x2 = std::min<long long>(x2, kScreenWidth - 1);
  y2 = std::min<long long>(y2, kScreenHeight - 1);
  if (x1 > x2 || y1 > y2) return;
  const ScreenRect r{static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1 + 1),
                     static_cast<int>(y2 - y1 + 1)};
  // Most changes land next to the previous one (the strokes of a text, the
  // columns of a sweep): joined at once, with no search.
  if (last_ < count_ && Waste(rects_[static_cast<size_t>(last_)], r) <= kJoinWastePixels) {
    ScreenRect& near = rects_[static_cast<size_t>(last_)];
    near = Union(near, r);
    return;
  }
  Insert(r);
}

void DirtyRegion::AddScreen() {
  count_ = 0;
  Insert({0, 0, kScreenWidth, kScreenHeight});
}

// Joins r with every rectangle close to it (a grown rectangle may reach new
// neighbours), then keeps it apart, or with the one that grows least when
// there is no room.
void DirtyRegion::Insert(ScreenRect r) {
  for (bool joined = true; joined;) {
    joined = false;
    for (int i = 0; i < count_; ++i) {
      if (Waste(rects_[static_cast<size_t>(i)], r) <= kJoinWastePixels) {
        r = Union(rects_[static_cast<size_t>(i)], r);
        Remove(i);
        joined = true;
        break;
      }
    }
  }
  if (count_ == kMaxRects) {
    int best = 0;
    for (int i = 1; i < count_; ++i) {
      if (Waste(rects_[static_cast<size_t>(i)], r) < Waste(rects_[static_cast<size_t>(best)], r))
        best = i;
    }
    r = Union(rects_[static_cast<size_t>(best)], r);
    Remove(best);
    Insert(r);
    return;
  }
  last_ = count_;
  rects_[static_cast<size_t>(count_++)] = r;
}

void DirtyRegion::Remove(int i) {
  rects_[static_cast<size_t>(i)] = rects_[static_cast<size_t>(count_ - 1)];
  --count_;
}

}  // namespace platform
