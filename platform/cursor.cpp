// SPDX-License-Identifier: GPL-2.0-or-later
// The arrow as a small picture: 'X' outline, '.' fill, blank transparent.
#include "platform/cursor.h"

#include <cstddef>

#include "platform/framebuffer.h"

namespace platform {
namespace {

// One row of the picture a line.
// clang-format off
constexpr const char* kArrow[] = {
    "X",
    "XX",
    "X.X",
    "X..X",
    "X...X",
    "X....X",
    "X.....X",
    "X......X",
    "X.......X",
    "X........X",
    "X.....XXXXX",
    "X..X..X",
    "X.X X..X",
    "XX  X..X",
    "X    X..X",
    "     X..X",
    "      X..X",
    "      X..X",
    "       XX",
};
// clang-format on

}  // namespace

// Ties the picture to the height that CursorBox and CursorRow rely on: adding or removing a row
// without changing kCursorHeight stops the build.
static_assert(sizeof kArrow / sizeof kArrow[0] == kCursorHeight);

const char* CursorRow(int row) { return row >= 0 && row < kCursorHeight ? kArrow[row] : ""; }

// Clips as DrawCursor does, so the box covers every pixel the arrow can touch. With the tip at x =
// 635 the box is 5 wide, not 11; with the tip beyond the right edge its size is 0.
ScreenRect CursorBox(const CursorSpot& cursor) {
  return Intersection({cursor.x, cursor.y, kCursorWidth, kCursorHeight},
                      {0, 0, kScreenWidth, kScreenHeight});
}

// A position change while the arrow stays hidden does not count, since nothing visible differs.
bool CursorMoved(const CursorSpot& was, const CursorSpot& now) {
  return was.shown != now.shown || (now.shown && (was.x != now.x || was.y != now.y));
}

std::size_t ChangedRects(const DirtyRegion& changed, const CursorSpot& was, const CursorSpot& now,
                         PresentRects& out) {
  // Writes to out are unchecked; they fit because PresentRects holds kMaxRects + 2 entries and at
  // most two boxes follow the changed rectangles. The old box is sent so that the picture beneath
  // replaces the arrow there.
  std::size_t n = 0;
  for (const ScreenRect& r : changed) out[n++] = r;
  if (CursorMoved(was, now)) {
    if (was.shown) out[n++] = CursorBox(was);
    if (now.shown) out[n++] = CursorBox(now);
  }
  return n;
}

void DrawCursor(uint32_t* argb, int x, int y) {
  int row = 0;
  for (const char* line : kArrow) {
    // The row advances here, before the clipping test, so rows skipped above the screen still
    // count.
    int py = y + row++;
    if (py < 0 || py >= kScreenHeight) continue;
    for (int col = 0; line[col] != '\0'; ++col) {
      int px = x + col;
      if (px < 0 || px >= kScreenWidth || line[col] == ' ') continue;
      argb[static_cast<size_t>(py) * kScreenWidth + px] =
          line[col] == 'X' ? kCursorOutline : kCursorFill;
    }
  }
}

}  // namespace platform
