// SPDX-License-Identifier: GPL-2.0-or-later
// The rasterizer's quick paths against the rules they stand in for: lines
// wholly on the screen and lines across its edges against the rounding rule of
// the clipped walk, in every direction, thin and thick, with a style; flood-filled spans against a
// patterned Bar at every start column and width, and full-width patterned bars against the tile.
#include <cstdlib>
#include <vector>

#include "null_backend.h"
#include "platform/graph.h"

namespace {

class RasterPathTest : public NullBackendTest {
 protected:
  void SetUp() override {
    NullBackendTest::SetUp();
    InitGraph(0, 2, "");
    GraphResult();
  }
  std::vector<uint8_t> Picture() const {
    const auto& px = platform::Screen().pixels;
    return {px.begin(), px.end()};
  }
};

// After i steps along the major axis the minor offset is i * db / da, halves
// rounded towards the end; the style's bit for step i is bit 15 - i % 16. Only
// the pixels on the screen are lit.
void LightLine(std::vector<uint8_t>& px, int x1, int y1, int x2, int y2, int colour,
               unsigned pattern) {
  const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  const int da = steep ? std::abs(y2 - y1) : std::abs(x2 - x1);
  const int db = steep ? std::abs(x2 - x1) : std::abs(y2 - y1);
  const int sx = x2 >= x1 ? 1 : -1, sy = y2 >= y1 ? 1 : -1;
  for (int i = 0; i <= da; ++i) {
    const int minor = da == 0 ? 0 : (2 * i * db + da) / (2 * da);
    const int x = x1 + sx * (steep ? minor : i), y = y1 + sy * (steep ? i : minor);
    const bool on_screen =
        x >= 0 && y >= 0 && x < platform::kScreenWidth && y < platform::kScreenHeight;
    if (on_screen && ((pattern >> (15 - i % 16)) & 1))
      px[static_cast<size_t>(y) * platform::kScreenWidth + x] = static_cast<uint8_t>(colour);
  }
}

// A thin line, or a thick one as three thin ones side by side across the
// major direction.
std::vector<uint8_t> ExpectedLine(int x1, int y1, int x2, int y2, int colour, unsigned pattern,
                                  int thickness) {
  std::vector<uint8_t> px(static_cast<size_t>(platform::kScreenWidth) * platform::kScreenHeight, 0);
  const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  const int side = thickness == ThickWidth ? 1 : 0;
  for (int k = -side; k <= side; ++k) {
    if (steep)
      LightLine(px, x1 + k, y1, x2 + k, y2, colour, pattern);
    else
      LightLine(px, x1, y1 + k, x2, y2 + k, colour, pattern);
  }
  return px;
}

TEST_F(RasterPathTest, LinesFollowTheRoundingRuleInEveryDirectionOnAndAcrossTheEdges) {
  const struct {
    int x1, y1, x2, y2;
  } lines[] = {
      {100, 100, 137, 111},
      {100, 100, 111, 137},
      {100, 100, 63, 111},
      {100, 100, 89, 137},
      {100, 100, 137, 89},
      {100, 100, 111, 63},
      {100, 100, 63, 89},
      {100, 100, 89, 63},
      {0, 0, 639, 479},
      {639, 0, 0, 479},
      {5, 7, 5, 7},
      {0, 479, 639, 479},
      {200, 50, 201, 51},
      {300, 300, 310, 305},  // the even-slope halves round to the end
      // An end on each edge of the screen, and the same line one pixel further out.
      {0, 100, 20, 90},
      {-1, 100, 20, 90},
      {639, 200, 600, 230},
      {640, 200, 600, 230},
      {300, 0, 310, 30},
      {300, -1, 310, 30},
      {300, 479, 290, 440},
      {300, 480, 290, 440},
      {0, 0, 5, 9},
      {-1, -1, 5, 9},
      {639, 479, 630, 470},
      {640, 480, 630, 470},
      {20, 90, 0, 100},
      {20, 90, -1, 100},
      {310, 30, 300, -1},
      {5, 9, -3, -20},
  };
  for (int thickness : {NormWidth, ThickWidth}) {
    for (unsigned pattern : {0xFFFFu, 0xF0F0u, 0xFE38u}) {
      SetLineStyle(pattern == 0xFFFF ? SolidLn : 4, pattern, thickness);
      for (const auto& l : lines) {
        ClearDevice();
        SetColor(6);
        Line(l.x1, l.y1, l.x2, l.y2);
        EXPECT_EQ(Picture(), ExpectedLine(l.x1, l.y1, l.x2, l.y2, 6, pattern, thickness))
            << l.x1 << "," << l.y1 << " to " << l.x2 << "," << l.y2 << " pattern " << std::hex
            << pattern << std::dec << " thickness " << thickness;
      }
    }
  }
}

TEST_F(RasterPathTest, FloodFilledSpansMatchAPatternedBarAtEveryStartAndWidth) {
  // No two rows or columns alike, so a span shifted by any amount shows.
  const FillPattern stairs{0x80, 0xC1, 0x62, 0x34, 0x18, 0x0C, 0x86, 0x03};
  SetBkColor(0);
  for (int left = 40; left < 48; ++left) {
    for (int width = 1; width <= 19; ++width) {
      const int right = left + width - 1;
      ClearDevice();
      SetFillPattern(stairs, 12);
      Bar(left, 20, right, 31);
      const std::vector<uint8_t> bar = Picture();
      ClearDevice();
      SetColor(15);
      SetLineStyle(SolidLn, 0, NormWidth);
      Rectangle(left - 1, 19, right + 1, 32);
      SetFillPattern(stairs, 12);
      FloodFill(left, 25, 15);
      SetColor(0);
      Rectangle(left - 1, 19, right + 1, 32);  // the border off again: only the fill is left
      ASSERT_EQ(Picture(), bar) << "left " << left << " width " << width;
    }
  }
}

TEST_F(RasterPathTest, BarsMatchTheTileAtEveryPhaseAndWidth) {
  // No two rows or columns alike, so a row shifted or given another tile row shows.
  const FillPattern stairs{0x80, 0xC1, 0x62, 0x34, 0x18, 0x0C, 0x86, 0x03};
  const int lefts[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 317};
  const struct { int top, rows; } heights[] = {{0, 1}, {5, 3}, {3, 17}};
  for (bool patterned : {true, false}) {
    for (int left : lefts) {
      for (int width = 1; width <= 70; ++width) {
        for (const auto& h : heights) {
          const int right = left + width - 1, bottom = h.top + h.rows - 1;
          ClearDevice();
          SetBkColor(2);
          if (patterned)
            SetFillPattern(stairs, 12);
          else
            SetFillStyle(SolidFill, 12);
          Bar(left, h.top, right, bottom);
          SetBkColor(0);
          // The rows about the bar, whole: nothing left or right of it either.
          for (int y = 0; y <= bottom + 1; ++y)
            for (int x = 0; x < platform::kScreenWidth; ++x) {
              const bool inside = x >= left && x <= right && y >= h.top && y <= bottom;
              const bool set = !patterned || ((stairs[y & 7] >> (7 - (x & 7))) & 1);
              const int expected = !inside ? 0 : set ? 12 : 2;
              ASSERT_EQ(Pixel(x, y), expected)
                  << x << "," << y << " in the bar " << left << ".." << right << " x " << h.top
                  << ".." << bottom << (patterned ? " patterned" : " solid");
            }
        }
      }
    }
  }
}

TEST_F(RasterPathTest, FullWidthPatternedBarsKeepTheTileOnEveryRow) {
  const FillPattern stairs{0x80, 0xC1, 0x62, 0x34, 0x18, 0x0C, 0x86, 0x03};
  SetBkColor(0);
  SetFillPattern(stairs, 12);
  const struct { int top, bottom; } bars[] = {{0, 479}, {3, 300}, {5, 9}, {470, 479}, {17, 17}};
  for (const auto& b : bars) {
    ClearDevice();
    SetBkColor(0);
    SetFillPattern(stairs, 12);
    Bar(-20, b.top, 700, b.bottom);
    for (int y = 0; y < platform::kScreenHeight; ++y)
      for (int x = 0; x < platform::kScreenWidth; ++x) {
        const bool inside = y >= b.top && y <= b.bottom;
        const int expected = inside && ((stairs[y & 7] >> (7 - (x & 7))) & 1) ? 12 : 0;
        ASSERT_EQ(Pixel(x, y), expected)
            << x << "," << y << " in bar " << b.top << ".." << b.bottom;
      }
  }
}

}  // namespace
