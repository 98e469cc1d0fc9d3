// Palette indices to ARGB for the window's texture. Two pixels are looked up
// at once in a 256-entry table of pixel pairs, which halves the lookups of the
// plain one-pixel table and keeps the whole frame well under a millisecond.
#include "platform/sdl/frame_pixels.h"

#include <array>
#include <cstring>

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

}  // namespace platform::sdl
