// SPDX-License-Identifier: GPL-2.0-or-later
// The window's picture conversion: a screen rectangle into the surface's
// pixels of 2, 3 or 4 bytes, through the palette, with the arrow over it, at
// whole and fractional scales; nothing outside its window rectangle touched.
#include "platform/sdl/frame_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/cursor.h"
#include "platform/framebuffer.h"
#include "platform/sdl/viewport.h"

namespace {

using platform::CursorSpot;
using platform::ScreenRect;
using platform::sdl::FitPicture;
using platform::sdl::ShowScreenRect;
using platform::sdl::SurfaceColours;
using platform::sdl::SurfacePixels;
using platform::sdl::Viewport;
using platform::sdl::WindowRect;
using platform::sdl::WindowRectOf;

constexpr uint8_t kUntouched = 0xA5;

// Pixel values distinct in every byte a surface of any width keeps, none of
// them the untouched byte.
SurfaceColours TestColours() {
  SurfaceColours c;
  for (uint32_t i = 0; i < 16; ++i) c.palette[i] = 0x00102030u + i * 0x00010101u;
  c.outline = 0x00ABCDEF;
  c.fill = 0x00FEDCBA;
  return c;
}

// What screen pixel (sx, sy) shows: the arrow's colour where it is drawn.
uint32_t Expected(const platform::Framebuffer& fb, const SurfaceColours& c,
                  const CursorSpot& cursor, int sx, int sy) {
  if (cursor.shown) {
    const std::string row = platform::CursorRow(sy - cursor.y);
    const int col = sx - cursor.x;
    if (col >= 0 && col < static_cast<int>(row.size()) && row[static_cast<size_t>(col)] != ' ')
      return row[static_cast<size_t>(col)] == 'X' ? c.outline : c.fill;
  }
  return c.palette[fb.pixels[static_cast<size_t>(sy) * platform::kScreenWidth + sx]];
}

uint32_t Read(const uint8_t* at, int bytes) {
  uint32_t v = 0;
  for (int k = 0; k < bytes; ++k) v |= uint32_t{at[k]} << (8 * k);
  return v;
}

uint32_t Low(uint32_t v, int bytes) { return bytes == 4 ? v : v & ((1u << (8 * bytes)) - 1); }

struct Output {
  int w, h;
};

TEST(FramePixels, ARectangleLandsOnTheWindowPixelsThatShowItAndNowhereElse) {
  platform::Framebuffer fb;
  // Neighbours differ in every way a pair can: each index beside each other.
  for (size_t i = 0; i < fb.pixels.size(); ++i)
    fb.pixels[i] = static_cast<uint8_t>((i * 7 + i / 16) % 16);
  const SurfaceColours colours = TestColours();
  const Output outputs[] = {{640, 480},   {1280, 960}, {1500, 1000},
                            {1920, 1440}, {320, 300},  {500, 200}};
  const ScreenRect rects[] = {{0, 0, 640, 480}, {100, 37, 13, 5}, {630, 470, 10, 10}, {0, 0, 1, 1}};
  const CursorSpot cursors[] = {{false, 0, 0}, {true, 104, 35}, {true, 635, 475}};
  for (int bytes : {2, 3, 4}) {
    for (const Output& o : outputs) {
      const Viewport view = FitPicture(o.w, o.h);
      const int pitch = o.w * bytes + 5;
      for (const ScreenRect& r : rects) {
        for (const CursorSpot& cursor : cursors) {
          if (r.w == 640 && o.w > 1500) continue;  // the whole screen: at the smaller outputs only
          std::vector<uint8_t> surface(static_cast<size_t>(pitch) * o.h, kUntouched);
          ShowScreenRect(fb, colours, r, view, cursor, SurfacePixels{surface.data(), pitch, bytes});
          const WindowRect wr = WindowRectOf(view, r);
          const std::string where = std::to_string(bytes) + " bytes, " + std::to_string(o.w) +
                                    " x " + std::to_string(o.h) + ", rect at " +
                                    std::to_string(r.x) + "," + std::to_string(r.y) + ", cursor " +
                                    std::to_string(cursor.shown);
          // Nothing outside the window rectangle is written...
          const auto touched = static_cast<long long>(std::count_if(
              surface.begin(), surface.end(), [](uint8_t b) { return b != kUntouched; }));
          ASSERT_EQ(touched, static_cast<long long>(wr.w) * wr.h * bytes) << where;
          // ... and inside it every pixel shows the screen pixel it covers.
          for (int y = wr.y; y < wr.y + wr.h; ++y) {
            for (int x = wr.x; x < wr.x + wr.w; ++x) {
              const uint8_t* at =
                  surface.data() + static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * bytes;
              const int sx = (x - view.x) * platform::kScreenWidth / view.w;
              const int sy = (y - view.y) * platform::kScreenHeight / view.h;
              ASSERT_TRUE(sx >= r.x && sx < r.Right() && sy >= r.y && sy < r.Bottom()) << where;
              ASSERT_EQ(Read(at, bytes), Low(Expected(fb, colours, cursor, sx, sy), bytes))
                  << x << "," << y << " " << where;
            }
          }
        }
      }
    }
  }
}

// Rectangles that tile the screen have window rectangles that tile the view:
// no window pixel is left out or shown twice, at any scale.
TEST(FramePixels, WindowRectanglesOfATilingTileTheView) {
  for (const Output& o :
       {Output{640, 480}, Output{1920, 1440}, Output{1500, 1000}, Output{333, 250}}) {
    const Viewport view = FitPicture(o.w, o.h);
    std::vector<int> covered(static_cast<size_t>(o.w) * o.h, 0);
    for (int y = 0; y < 480; y += 48)
      for (int x = 0; x < 640; x += 64) {
        const WindowRect wr = WindowRectOf(view, {x, y, 64, 48});
        for (int wy = wr.y; wy < wr.y + wr.h; ++wy)
          for (int wx = wr.x; wx < wr.x + wr.w; ++wx) ++covered[static_cast<size_t>(wy) * o.w + wx];
      }
    for (int y = 0; y < o.h; ++y)
      for (int x = 0; x < o.w; ++x) {
        const bool in_view =
            x >= view.x && x < view.x + view.w && y >= view.y && y < view.y + view.h;
        ASSERT_EQ(covered[static_cast<size_t>(y) * o.w + x], in_view ? 1 : 0)
            << x << "," << y << " of " << o.w;
      }
  }
}

TEST(FramePixels, FillSurfaceSetsEveryPixelOfItsAreaInTheSurfacesWidth) {
  for (int bytes : {2, 3, 4}) {
    const int pitch = 10 * bytes + 3;
    std::vector<uint8_t> surface(static_cast<size_t>(pitch) * 4, kUntouched);
    platform::sdl::FillSurface(SurfacePixels{surface.data(), pitch, bytes}, 10, 3, 0x00123456);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < pitch; ++x) {
        const bool inside = y < 3 && x < 10 * bytes;
        const uint8_t expected =
            inside ? static_cast<uint8_t>(0x00123456u >> (8 * (x % bytes))) : kUntouched;
        ASSERT_EQ(surface[static_cast<size_t>(y) * pitch + x], expected)
            << bytes << " bytes at " << x << "," << y;
      }
  }
}

}  // namespace
