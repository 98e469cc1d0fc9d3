// SPDX-License-Identifier: GPL-2.0-or-later
// Palette indices to the window surface's pixels, scaled, with the cursor, for
// one rectangle at a time. A screen row's part is looked up once into a row of
// pixel values, the cursor laid over it, then widened into the window row;
// window rows that show the same screen row are copies of the first.
#include "platform/sdl/frame_pixels.h"

#include <algorithm>
#include <cstring>

#include "platform/cursor.h"

namespace platform::sdl {
namespace {

// The first window pixel (along one axis) that covers screen pixel s, for a
// picture of view_size window pixels showing screen_size screen pixels:
// window pixel p covers screen pixel floor(p * screen_size / view_size).
int FirstCovering(long long s, int view_size, int screen_size) {
  return static_cast<int>((s * view_size + screen_size - 1) / screen_size);
}

template <int kBytes>
void Store(uint8_t* at, uint32_t value) {
  if constexpr (kBytes == 4) {
    std::memcpy(at, &value, 4);
  } else if constexpr (kBytes == 2) {
    const uint16_t v = static_cast<uint16_t>(value);
    std::memcpy(at, &v, 2);
  } else {
    // Packed 24-bit pixels, lowest byte first as the surface keeps them.
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
    at[2] = static_cast<uint8_t>(value >> 16);
  }
}

// Widens one screen row's values (screen columns r.x ..) into window columns
// wr.x .. of the row at `to` (its pixel 0 is window column 0).
template <int kBytes>
void WidenRow(const uint32_t* values, const ScreenRect& r, const WindowRect& wr,
              const Viewport& view, uint8_t* to) {
  uint8_t* at = to + static_cast<std::ptrdiff_t>(wr.x) * kBytes;
  if constexpr (kBytes == 4) {
    // The usual window: 32-bit pixels at scale 1 or 2, a copy or a doubling.
    if (view.w == kScreenWidth) {
      std::memcpy(at, values, static_cast<size_t>(r.w) * 4);
      return;
    }
    if (view.w == 2 * kScreenWidth) {
      for (int i = 0; i < r.w; ++i, at += 8) {
        const uint64_t twice = values[i] | (uint64_t{values[i]} << 32);
        std::memcpy(at, &twice, 8);
      }
      return;
    }
  }
  if (view.w % kScreenWidth == 0) {
    // A whole scale: each screen pixel is exactly `scale` window pixels.
    const int scale = view.w / kScreenWidth;
    for (int i = 0; i < r.w; ++i)
      for (int k = 0; k < scale; ++k, at += kBytes) Store<kBytes>(at, values[i]);
    return;
  }
  for (int wx = wr.x; wx < wr.x + wr.w; ++wx, at += kBytes) {
    const int sx = static_cast<int>(static_cast<long long>(wx - view.x) * kScreenWidth / view.w);
    Store<kBytes>(at, values[sx - r.x]);
  }
}

// pairs[a | b << 4] holds pixel a then pixel b, as they lie in memory.
using PairTable = std::array<std::array<uint32_t, 2>, 256>;

void LookUp(const uint8_t* from, int n, const SurfaceColours& colours, const PairTable* pairs,
            uint32_t* values) {
  int i = 0;
  if (pairs != nullptr) {
    for (; i + 1 < n; i += 2) {
      const unsigned key = (from[i] & 15u) | ((from[i + 1] & 15u) << 4);
      std::memcpy(values + i, (*pairs)[key].data(), 8);
    }
  }
  for (; i < n; ++i) values[i] = colours.palette[from[i] & 15u];
}

template <int kBytes>
void Show(const Framebuffer& fb, const SurfaceColours& colours, const ScreenRect& r,
          const WindowRect& wr, const Viewport& view, const CursorSpot& cursor, SurfacePixels out) {
  std::array<uint32_t, kScreenWidth> values;
  // Wide rectangles look up two pixels at once in a table of pixel pairs,
  // which halves the lookups; a small one is not worth the table.
  PairTable pairs;
  const bool paired = r.w >= 64;
  if (paired) {
    for (size_t i = 0; i < pairs.size(); ++i)
      pairs[i] = {colours.palette[i & 15], colours.palette[i >> 4]};
  }
  const size_t row_bytes = static_cast<size_t>(wr.w) * kBytes;
  int shown = -1;  // the screen row the previous window row showed
  for (int wy = wr.y; wy < wr.y + wr.h; ++wy) {
    const int sy = static_cast<int>(static_cast<long long>(wy - view.y) * kScreenHeight / view.h);
    uint8_t* to = out.pixels + static_cast<std::ptrdiff_t>(wy) * out.pitch;
    if (sy == shown) {
      std::memcpy(to + static_cast<std::ptrdiff_t>(wr.x) * kBytes,
                  to - out.pitch + static_cast<std::ptrdiff_t>(wr.x) * kBytes, row_bytes);
      continue;
    }
    const uint8_t* from = fb.pixels.data() + static_cast<size_t>(sy) * kScreenWidth + r.x;
    LookUp(from, r.w, colours, paired ? &pairs : nullptr, values.data());
    if (cursor.shown) {
      const char* line = CursorRow(sy - cursor.y);
      for (int col = 0; line[col] != '\0'; ++col) {
        const int sx = cursor.x + col;
        if (line[col] == ' ' || sx < r.x || sx >= r.Right()) continue;
        values[static_cast<size_t>(sx - r.x)] = line[col] == 'X' ? colours.outline : colours.fill;
      }
    }
    WidenRow<kBytes>(values.data(), r, wr, view, to);
    shown = sy;
  }
}

}  // namespace

void ShowScreenRect(const Framebuffer& fb, const SurfaceColours& colours, const ScreenRect& r,
                    const Viewport& view, const CursorSpot& cursor, SurfacePixels out) {
  const ScreenRect on_screen = Intersection(r, {0, 0, kScreenWidth, kScreenHeight});
  const WindowRect wr = WindowRectOf(view, on_screen);
  if (wr.w <= 0 || wr.h <= 0) return;
  switch (out.bytes_per_pixel) {
    case 2:
      Show<2>(fb, colours, on_screen, wr, view, cursor, out);
      break;
    case 3:
      Show<3>(fb, colours, on_screen, wr, view, cursor, out);
      break;
    default:
      Show<4>(fb, colours, on_screen, wr, view, cursor, out);
  }
}

WindowRect WindowRectOf(const Viewport& view, const ScreenRect& r) {
  if (r.w <= 0 || r.h <= 0 || view.w <= 0 || view.h <= 0) return {view.x, view.y, 0, 0};
  const int x1 = FirstCovering(r.x, view.w, kScreenWidth);
  const int x2 = FirstCovering(r.Right(), view.w, kScreenWidth);
  const int y1 = FirstCovering(r.y, view.h, kScreenHeight);
  const int y2 = FirstCovering(r.Bottom(), view.h, kScreenHeight);
  return {view.x + x1, view.y + y1, x2 - x1, y2 - y1};
}

void FillSurface(SurfacePixels out, int w, int h, uint32_t value) {
  if (w <= 0 || h <= 0) return;
  // One row pixel by pixel, the others copies of it.
  uint8_t* first = out.pixels;
  for (int x = 0; x < w; ++x) {
    uint8_t* at = first + static_cast<std::ptrdiff_t>(x) * out.bytes_per_pixel;
    switch (out.bytes_per_pixel) {
      case 2:
        Store<2>(at, value);
        break;
      case 3:
        Store<3>(at, value);
        break;
      default:
        Store<4>(at, value);
    }
  }
  const size_t row_bytes = static_cast<size_t>(w) * static_cast<size_t>(out.bytes_per_pixel);
  for (int y = 1; y < h; ++y)
    std::memcpy(out.pixels + static_cast<std::ptrdiff_t>(y) * out.pitch, first, row_bytes);
}

}  // namespace platform::sdl
