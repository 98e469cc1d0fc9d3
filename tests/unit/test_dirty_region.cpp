// SPDX-License-Identifier: GPL-2.0-or-later
// The screen's changed rectangles: every graphics operation marks at least the
// pixels it changed (a window presenting only these never shows a stale pixel),
// and the rectangles stay few and tight.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "null_backend.h"
#include "platform/dirty_region.h"
#include "platform/graph.h"

namespace {

using platform::DirtyRegion;
using platform::Screen;
using platform::ScreenRect;

class DirtyRegionTest : public NullBackendTest {
 protected:
  void SetUp() override {
    NullBackendTest::SetUp();
    InitGraph(0, 2, "");
    SetGraphMode(2);
    GraphResult();
  }

  // Runs draw on a busy picture and returns the pixels it changed that no
  // changed rectangle holds.
  int Unmarked(const std::function<void()>& draw) {
    for (size_t i = 0; i < Screen().pixels.size(); ++i)
      Screen().pixels[i] = static_cast<uint8_t>((i / 7 + i / 640) % 3 == 0 ? 4 : 0);
    Screen().changed.Clear();
    const auto before = Screen().pixels;
    draw();
    int missed = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        const size_t i = static_cast<size_t>(y) * 640 + x;
        if (before[i] != Screen().pixels[i] && !Marked(x, y)) ++missed;
      }
    return missed;
  }

  static bool Marked(int x, int y) {
    for (const ScreenRect& r : Screen().changed)
      if (x >= r.x && x < r.Right() && y >= r.y && y < r.Bottom()) return true;
    return false;
  }
};

TEST_F(DirtyRegionTest, EveryOperationMarksWhatItChanged) {
  static std::vector<uint8_t> image(ImageSize(0, 0, 99, 59));
  GetImage(200, 100, 299, 159, image.data());
  const struct {
    const char* name;
    std::function<void()> draw;
  } ops[] = {
      {"thin line", [] { Line(-20, 470, 700, -30); }},
      {"thin lines on the screen, every way",
       [] {
         Line(300, 200, 250, 150), Line(10, 400, 40, 470), Line(639, 0, 600, 30),
             Line(100, 479, 130, 440);
       }},
      {"thick line", [] { SetLineStyle(SolidLn, 0, ThickWidth), Line(10, 10, 300, 200); }},
      {"dashed rectangle", [] { SetLineStyle(3, 0, ThickWidth), Rectangle(50, 60, 400, 300); }},
      {"circle", [] { SetLineStyle(SolidLn, 0, ThickWidth), Circle(600, 20, 60); }},
      {"pixel", [] { PutPixel(639, 479, 9); }},
      {"patterned bar", [] { SetFillStyle(9, 2), Bar(630, 100, 10, 90); }},
      {"whole-width bar", [] { SetFillStyle(SolidFill, 3), Bar(0, 200, 639, 260); }},
      {"flood fill",
       [] {
         SetColor(5), Rectangle(100, 100, 180, 160), SetFillStyle(7, 6), FloodFill(140, 130, 5);
       }},
      {"flood fill of the background", [] { SetFillStyle(SolidFill, 1), FloodFill(1, 1, 15); }},
      {"image xor", [] { PutImage(590, 440, image.data(), XorPut); }},
      {"image copy", [] { PutImage(-30, -20, image.data(), CopyPut); }},
      {"stroked text", [] { SetTextStyle(TriplexFont, HorizDir, 4), OutTextXY(20, 300, "Wien"); }},
      {"bitmap text", [] { SetTextStyle(DefaultFont, HorizDir, 2), OutTextXY(400, 400, "n=3"); }},
      {"clear", [] { ClearDevice(); }},
  };
  for (const auto& op : ops) {
    SetLineStyle(SolidLn, 0, NormWidth);
    SetColor(15);
    EXPECT_EQ(Unmarked(op.draw), 0) << op.name;
  }
}

TEST_F(DirtyRegionTest, APaletteChangeMarksTheWholeScreen) {
  Screen().changed.Clear();
  SetPalette(3, 20);
  ASSERT_EQ(Screen().changed.Count(), 1);
  const ScreenRect r = Screen().changed[0];
  EXPECT_EQ((std::array<int, 4>{r.x, r.y, r.w, r.h}), (std::array<int, 4>{0, 0, 640, 480}));
}

TEST(DirtyRegion, ChangesFarApartStayApartAndNeighboursJoin) {
  DirtyRegion d;
  d.Add(10, 10, 57, 57);    // a 48 x 48 sprite at the left
  d.Add(580, 10, 627, 57);  // and one at the right
  ASSERT_EQ(d.Count(), 2) << "the space between two sprites is not counted as changed";
  d.Add(58, 10, 60, 57);  // a strip beside the first: joined to it
  d.Add(66, 30, 66, 30);  // a pixel in the next tile: joined too
  ASSERT_EQ(d.Count(), 2);
  // Each sprite is held by the 8 x 8 tiles it touches (x and y 8..63, x
  // 576..631), the pixel's tile joins the left one's box, and no more.
  long long area = 0;
  for (const ScreenRect& r : d) area += r.Area();
  EXPECT_EQ(area, 64 * 56 + 56 * 56);
  ScreenRect left = d[0].x < d[1].x ? d[0] : d[1];
  EXPECT_EQ((std::array<int, 4>{left.x, left.y, left.Right(), left.Bottom()}),
            (std::array<int, 4>{8, 8, 72, 64}));
  d.Add(-100, -100, -1, -1);  // off the screen: nothing
  d.Add(700, 10, 800, 20);
  EXPECT_EQ(d.Count(), 2);
  d.AddScreen();
  ASSERT_EQ(d.Count(), 1);
  EXPECT_EQ(d[0].Area(), 640 * 480);
}

// More scattered changes than there are rectangles: they are merged, never
// dropped, and every one of them stays covered.
TEST(DirtyRegion, ManyScatteredChangesAreAllCoveredByAtMostTheLimit) {
  DirtyRegion d;
  std::vector<ScreenRect> added;
  for (int k = 0; k < 200; ++k) {
    const int x = (k * 97) % 620, y = (k * 61) % 470;
    d.Add(x, y, x + 3, y + 2);
    added.push_back({x, y, 4, 3});
    ASSERT_LE(d.Count(), DirtyRegion::kMaxRects);
  }
  for (const ScreenRect& a : added) {
    bool covered = false;
    for (const ScreenRect& r : d) covered |= platform::Intersection(a, r).Area() == a.Area();
    EXPECT_TRUE(covered) << a.x << "," << a.y;
  }
}

}  // namespace
