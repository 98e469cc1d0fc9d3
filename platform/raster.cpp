// The drawing state and the clipped pixel and line primitives.
#include "platform/raster.h"

#include <cstdlib>

#include "platform/backend.h"
#include "platform/framebuffer.h"

namespace platform::raster {

GraphState& State() {
  static GraphState state;
  return state;
}

void CountOp() { ActiveBackend().AfterGraphicsOp(); }

void PlotPixel(int x, int y, int color) {
  if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return;
  Framebuffer& fb = Screen();
  uint8_t& p = fb.pixels[static_cast<size_t>(y) * kScreenWidth + x];
  uint8_t c = static_cast<uint8_t>(color & 15);
  if (p != c) {
    p = c;
    ++fb.version;
  }
}

namespace {

void ThinLine(long long x1, long long y1, long long x2, long long y2, int color) {
  long long dx = std::llabs(x2 - x1), dy = -std::llabs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  long long err = dx + dy;
  // Lines far off the screen are walked only while they can still reach it.
  for (long long guard = 0; guard <= dx - dy; ++guard) {
    if (x1 >= -1 && y1 >= -1 && x1 <= kScreenWidth && y1 <= kScreenHeight)
      PlotPixel(static_cast<int>(x1), static_cast<int>(y1), color);
    if (x1 == x2 && y1 == y2) break;
    long long e2 = 2 * err;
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

}  // namespace

void DrawLine(int x1, int y1, int x2, int y2, int color, int thickness) {
  if (thickness < 3) {
    ThinLine(x1, y1, x2, y2, color);
    return;
  }
  // A thick line is three thin ones, side by side across its major direction.
  bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  for (int k = -1; k <= 1; ++k) {
    if (steep)
      ThinLine(x1 + k, y1, x2 + k, y2, color);
    else
      ThinLine(x1, y1 + k, x2, y2 + k, color);
  }
}

}  // namespace platform::raster
