// The window's picture conversion: every pixel through the palette in force,
// in place and in order, whatever index it holds, and scaled into the view.
#include <gtest/gtest.h>

#include <vector>

#include "platform/framebuffer.h"
#include "platform/sdl/frame_pixels.h"
#include "platform/sdl/viewport.h"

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

namespace {

using platform::sdl::FitPicture;
using platform::sdl::ScaleArgb;
using platform::sdl::Viewport;

// Every window pixel of the view shows the screen pixel it covers; the rest of
// the surface (borders, the space past the pitch) is left alone.
TEST(FramePixels, ScaledIntoTheViewAtWholeAndFractionalScales) {
  std::vector<uint32_t> picture(640 * 480);
  for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint32_t>(i);
  const struct {
    int out_w, out_h;
  } outputs[] = {{640, 480}, {1280, 960}, {1500, 1000}, {1920, 1440}, {320, 300}, {500, 200}};
  for (const auto& o : outputs) {
    const Viewport view = FitPicture(o.out_w, o.out_h);
    const int pitch = o.out_w + 3;
    std::vector<uint32_t> out(static_cast<size_t>(pitch) * o.out_h, 0xDEADBEEF);
    ScaleArgb(picture.data(), view, out.data(), pitch);
    for (int y = 0; y < o.out_h; ++y)
      for (int x = 0; x < pitch; ++x) {
        const bool inside = x >= view.x && x < view.x + view.w && y >= view.y && y < view.y + view.h;
        const uint32_t expected =
            inside ? picture[static_cast<size_t>((y - view.y) * 480 / view.h) * 640 + (x - view.x) * 640 / view.w]
                   : 0xDEADBEEF;
        ASSERT_EQ(out[static_cast<size_t>(y) * pitch + x], expected)
            << x << "," << y << " in " << o.out_w << " x " << o.out_h;
      }
  }
}

}  // namespace
