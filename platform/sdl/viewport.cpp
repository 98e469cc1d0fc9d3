// SPDX-License-Identifier: GPL-2.0-or-later
// Scaling and letterboxing of the picture, and the mapping of pointer
// positions between window and screen pixels.
#include "platform/sdl/viewport.h"

#include <algorithm>

#include "platform/framebuffer.h"

namespace platform::sdl {

Viewport FitPicture(int out_w, int out_h) {
  out_w = std::max(out_w, 1);
  out_h = std::max(out_h, 1);
  Viewport view;
  int whole = std::min(out_w / kScreenWidth, out_h / kScreenHeight);
  if (whole >= 1) {
    // Whole factors keep every screen pixel the same size: no uneven columns.
    view.w = kScreenWidth * whole;
    view.h = kScreenHeight * whole;
  } else if (out_w * kScreenHeight <= out_h * kScreenWidth) {
    view.w = out_w;
    view.h = std::max(1, out_w * kScreenHeight / kScreenWidth);
  } else {
    view.h = out_h;
    view.w = std::max(1, out_h * kScreenWidth / kScreenHeight);
  }
  view.x = (out_w - view.w) / 2;
  view.y = (out_h - view.h) / 2;
  return view;
}

int StartScale(int desk_w, int desk_h) {
  return std::max(1, std::min(desk_w / kScreenWidth, desk_h / kScreenHeight));
}

void WindowToScreen(const Viewport& view, int wx, int wy, int& sx, int& sy) {
  long long dx = static_cast<long long>(wx - view.x) * kScreenWidth;
  long long dy = static_cast<long long>(wy - view.y) * kScreenHeight;
  // Floor division so that points left of or above the picture clamp to 0.
  auto floor_div = [](long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
  sx = static_cast<int>(
      std::clamp<long long>(floor_div(dx, std::max(view.w, 1)), 0, kScreenWidth - 1));
  sy = static_cast<int>(
      std::clamp<long long>(floor_div(dy, std::max(view.h, 1)), 0, kScreenHeight - 1));
}

void ScreenToWindow(const Viewport& view, int sx, int sy, int& wx, int& wy) {
  wx = view.x + static_cast<int>((2LL * sx + 1) * view.w / (2LL * kScreenWidth));
  wy = view.y + static_cast<int>((2LL * sy + 1) * view.h / (2LL * kScreenHeight));
}

}  // namespace platform::sdl
