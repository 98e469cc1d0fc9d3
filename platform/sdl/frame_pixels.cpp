// Palette indices to ARGB for the window, and the scaling to the window's size.
// Two pixels are looked up at once in a 256-entry table of pixel pairs, which
// halves the lookups of the plain one-pixel table; a scaled row is built once
// and copied down for the window rows that show the same screen row.
#include "platform/sdl/frame_pixels.h"

#include <array>
#include <cstring>
#include <vector>

namespace platform::sdl {

void FrameToArgb(const Framebuffer& fb, uint32_t* argb) {
  std::array<uint32_t, 16> colours;
  for (size_t i = 0; i < colours.size(); ++i) {
    const Rgb rgb = EgaToRgb(fb.ega[i]);
    colours[i] = 0xFF000000u | (uint32_t{rgb.r} << 16) | (uint32_t{rgb.g} << 8) | rgb.b;
  }
  // pairs[a | b << 4] holds pixel a then pixel b, as they lie in memory.
  std::array<std::array<uint32_t, 2>, 256> pairs;
  for (size_t i = 0; i < pairs.size(); ++i) pairs[i] = {colours[i & 15], colours[i >> 4]};
  const uint8_t* px = fb.pixels.data();
  constexpr size_t kPixels = static_cast<size_t>(kScreenWidth) * kScreenHeight;  // even
  for (size_t i = 0; i < kPixels; i += 2) {
    const unsigned key = (px[i] & 15u) | ((px[i + 1] & 15u) << 4);
    std::memcpy(argb + i, pairs[key].data(), 8);
  }
}

void ScaleArgb(const uint32_t* picture, const Viewport& view, uint32_t* out, int pitch) {
  if (view.w <= 0 || view.h <= 0) return;
  // Which screen column each window column shows.
  std::vector<int> column(static_cast<size_t>(view.w));
  for (int x = 0; x < view.w; ++x)
    column[static_cast<size_t>(x)] = static_cast<int>(static_cast<long long>(x) * kScreenWidth / view.w);
  const size_t row_bytes = static_cast<size_t>(view.w) * sizeof(uint32_t);
  int shown = -1;  // the screen row the previous window row showed
  for (int y = 0; y < view.h; ++y) {
    const int sy = static_cast<int>(static_cast<long long>(y) * kScreenHeight / view.h);
    uint32_t* to = out + static_cast<std::ptrdiff_t>(view.y + y) * pitch + view.x;
    if (sy == shown) {
      std::memcpy(to, to - pitch, row_bytes);
      continue;
    }
    const uint32_t* from = picture + static_cast<size_t>(sy) * kScreenWidth;
    if (view.w == kScreenWidth) {
      std::memcpy(to, from, row_bytes);
    } else if (view.w == 2 * kScreenWidth) {
      for (int x = 0; x < kScreenWidth; ++x) {
        const uint64_t twice = from[x] | (uint64_t{from[x]} << 32);
        std::memcpy(to + 2 * x, &twice, 8);
      }
    } else {
      for (int x = 0; x < view.w; ++x) to[x] = from[column[static_cast<size_t>(x)]];
    }
    shown = sy;
  }
}

}  // namespace platform::sdl
