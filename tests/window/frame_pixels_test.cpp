// The window's picture conversion: every pixel through the palette in force,
// in place and in order, whatever index it holds.
#include <gtest/gtest.h>

#include <vector>

#include "platform/framebuffer.h"
#include "platform/sdl/frame_pixels.h"

namespace {

uint32_t Argb(int ega) {
  const platform::Rgb c = platform::EgaToRgb(ega);
  return 0xFF000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

TEST(FramePixels, EveryPixelThroughThePaletteInForce) {
  platform::Framebuffer fb;
  for (size_t i = 0; i < fb.ega.size(); ++i) fb.ega[i] = static_cast<uint8_t>((i * 5 + 3) & 63);
  // Neighbours differ in every way a pair can: each index beside each other.
  for (size_t i = 0; i < fb.pixels.size(); ++i) fb.pixels[i] = static_cast<uint8_t>((i * 7 + i / 16) % 16);
  std::vector<uint32_t> argb(fb.pixels.size(), 0);
  platform::sdl::FrameToArgb(fb, argb.data());
  for (size_t i = 0; i < fb.pixels.size(); ++i)
    ASSERT_EQ(argb[i], Argb(fb.ega[fb.pixels[i]])) << "pixel " << i;

  fb.ega[0] = 15;  // the start-up palette swap shows at once
  fb.ega[15] = 0;
  fb.pixels.fill(0);
  fb.pixels.back() = 15;
  platform::sdl::FrameToArgb(fb, argb.data());
  EXPECT_EQ(argb.front(), 0xFFAAAAFFu);
  EXPECT_EQ(argb.back(), 0xFF000000u);
}

}  // namespace
