// SPDX-License-Identifier: GPL-2.0-or-later
// Dirty tiles, and the rectangles a present takes: the runs of marked tiles in
// each row of tiles, a run continued downward while the next row has the same
// one; then each rectangle joins one it lies close to (the two together waste
// few unchanged pixels), else stands on its own; when all are taken, it joins
// the one that grows least.
#include "platform/dirty_region.h"

#include <algorithm>

#include "platform/framebuffer.h"

namespace platform {
namespace {

static_assert(kScreenWidth == 80 * DirtyRegion::kTile && kScreenHeight == 60 * DirtyRegion::kTile,
              "the tiles cover the screen");

// Unchanged pixels two rectangles may bring into their union and still be
// joined: about one 32 x 32 block, as much as a present's per-rectangle
// overhead costs.
constexpr long long kJoinWastePixels = 1024;

// Pixels in the union's box that neither rectangle covers.
long long Waste(const ScreenRect& a, const ScreenRect& b) {
  return Union(a, b).Area() - a.Area() - b.Area() + Intersection(a, b).Area();
}

// The lowest set bit of a word that has one.
int LowestBit(unsigned __int128 v) {
  const auto low = static_cast<uint64_t>(v);
  return low != 0 ? __builtin_ctzll(low) : 64 + __builtin_ctzll(static_cast<uint64_t>(v >> 64));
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

void DirtyRegion::AddScreen() { Add(0, 0, kScreenWidth - 1, kScreenHeight - 1); }

void DirtyRegion::Clear() {
  if (!any_) return;
  tiles_.fill(0);
  any_ = false;
  rects_.count = 0;
  built_ = true;
}

const DirtyRegion::RectList& DirtyRegion::Rects() const {
  if (built_) return rects_;
  rects_.count = 0;
  // Rectangles still growing downward: a run of tiles and the rows it has so far.
  struct Open {
    int c1, c2, r1;
  };
  std::array<Open, kColumns / 2 + 1> open{}, next{};
  std::size_t n_open = 0;
  auto close = [this](const Open& o, int r_end) {
    rects_.Insert({o.c1 * kTile, o.r1 * kTile, (o.c2 - o.c1 + 1) * kTile, (r_end - o.r1) * kTile});
  };
  for (int r = 0; r <= kRows; ++r) {
    std::size_t n_next = 0, k = 0;
    if (r < kRows) {
      // The runs of this row, from the left; each continues the open rectangle
      // with the same columns, if there is one, else opens its own.
      TileRow bits = tiles_[static_cast<std::size_t>(r)];
      while (bits != 0) {
        const int c1 = LowestBit(bits);
        const int length = LowestBit(~(bits >> c1));
        const int c2 = c1 + length - 1;
        bits &= ~(((TileRow{1} << length) - 1) << c1);
        while (k < n_open && open[k].c1 < c1) close(open[k++], r);
        if (k < n_open && open[k].c1 == c1 && open[k].c2 == c2) {
          next[n_next++] = open[k++];
        } else {
          next[n_next++] = {c1, c2, r};
        }
      }
    }
    while (k < n_open) close(open[k++], r);
    open = next;
    n_open = n_next;
  }
  built_ = true;
  return rects_;
}

// Joins r with every rectangle close to it (a grown rectangle may reach new
// neighbours), then keeps it apart, or with the one that grows least when
// there is no room.
void DirtyRegion::RectList::Insert(ScreenRect r) {
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < count; ++i) {
      if (Waste(rects[i], r) <= kJoinWastePixels) {
        r = Union(rects[i], r);
        Remove(i);
        joined = true;
        break;
      }
    }
  }
  if (count == kMaxRects) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < count; ++i) {
      if (Waste(rects[i], r) < Waste(rects[best], r)) best = i;
    }
    r = Union(rects[best], r);
    Remove(best);
    Insert(r);
    return;
  }
  rects[count++] = r;
}

void DirtyRegion::RectList::Remove(std::size_t i) {
  rects[i] = rects[count - 1];
  --count;
}

}  // namespace platform
