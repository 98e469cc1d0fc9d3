// SPDX-License-Identifier: GPL-2.0-or-later
// The graphics library's drawing operations on the null backend: clipping at
// and beyond every edge, lines, circles, fills, flood fills, images, settings,
// the session, operation counting and the framebuffer version.
#include <algorithm>
#include <climits>
#include <set>
#include <utility>
#include <vector>

#include "null_backend.h"
#include "platform/graph.h"

namespace {

using platform::Screen;

// Opens the screen in mode 2 before each test and offers two ways of reading the picture back: a
// count of one colour in a box, and the set of places holding it.
class GraphTest : public NullBackendTest {
 protected:
  void SetUp() override {
    NullBackendTest::SetUp();
    InitGraph(0, 2, "");
    SetGraphMode(2);
    // Reading the result clears it, so a test that later expects grOk or an error sees only what
    // its own calls caused.
    GraphResult();
  }
  // Pixels of colour c inside the rectangle (inclusive).
  int Count(int c, int x1 = 0, int y1 = 0, int x2 = 639, int y2 = 479) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += Pixel(x, y) == c;
    return n;
  }
  // A set ignores the order of drawing, so two shapes can be compared however they were drawn.
  // Only pixels on the screen appear in it.
  std::set<std::pair<int, int>> Lit(int c) const {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (Pixel(x, y) == c) out.insert({x, y});
    return out;
  }
};

// Each setting is first moved away from its default, so one that survived the second SetGraphMode
// would show.
TEST_F(GraphTest, ModeSetResetsScreenPaletteAndSettings) {
  SetColor(3);
  SetBkColor(4);
  SetLineStyle(1, 0, 3);
  SetFillStyle(5, 6);
  SetPalette(0, 15);
  MoveTo(10, 20);
  Bar(0, 0, 9, 9);
  SetGraphMode(2);
  EXPECT_EQ(Count(0), 640 * 480);
  EXPECT_EQ(Screen().ega, platform::kDefaultEgaPalette);
  EXPECT_EQ(GetColor(), 15);
  EXPECT_EQ(GetBkColor(), 0);
  EXPECT_EQ(GetX(), 0);
  EXPECT_EQ(GetY(), 0);
  LineSettingsType line;
  GetLineSettings(line);
  EXPECT_EQ(line.LineStyle, SolidLn);
  EXPECT_EQ(line.Thickness, 1);
  FillSettingsType fill;
  GetFillSettings(fill);
  EXPECT_EQ(fill.Pattern, SolidFill);
  EXPECT_EQ(fill.Color, 15);
  EXPECT_EQ(GraphResult(), grOk);
}

TEST_F(GraphTest, SessionFailuresAreReported) {
  backend.machine.driver = false;
  EXPECT_LT(RegisterDriver(), 0);
  backend.machine.driver = true;
  EXPECT_GE(RegisterDriver(), 0);
  EXPECT_EQ(RegisterFont(SansSerifFont), SansSerifFont);

  // The start-up sequence: the failure of InitGraph survives SetGraphMode.
  CloseGraph();
  // With no screen InitGraph fails, and the SetGraphMode after it must not overwrite that error.
  // The size is still reported as 640 x 480, so layout code can go on asking for it.
  backend.machine.screen = false;
  InitGraph(0, 1, "");
  SetGraphMode(2);
  EXPECT_EQ(GraphResult(), grNotDetected);
  EXPECT_EQ(GraphResult(), grOk);  // reading it clears it
  EXPECT_EQ(GetMaxX(), 639);
  EXPECT_EQ(GetMaxY(), 479);
}

TEST_F(GraphTest, ClearDeviceUsesBackgroundAndHomesPosition) {
  // The background is set before the clear because ClearDevice paints with the colour current at
  // that moment.
  SetBkColor(9);
  MoveTo(100, 100);
  ClearDevice();
  EXPECT_EQ(Count(9), 640 * 480);
  EXPECT_EQ(GetX(), 0);
  EXPECT_EQ(GetY(), 0);
}

TEST_F(GraphTest, PaletteAndColoursAreMasked) {
  // Palette values keep their low six bits: 0x7F becomes 0x3F.
  SetPalette(3, 0x7F);
  EXPECT_EQ(Screen().ega[3], 0x3F);
  SetPalette(16, 1);  // no such entry: nothing changes
  EXPECT_EQ(Screen().ega,
            (std::array<uint8_t, 16>{0, 1, 2, 0x3F, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63}));
  EXPECT_NE(GraphResult(), grOk);
  // Colours keep their low four bits: 18 is 16 + 2 and becomes 2, and 0x1C becomes 12. Reading a
  // pixel off the screen gives 0.
  SetColor(18);
  EXPECT_EQ(GetColor(), 2);
  PutPixel(5, 5, 0x1C);
  EXPECT_EQ(GetPixel(5, 5), 12);
  EXPECT_EQ(GetPixel(-1, 5), 0);
  EXPECT_EQ(GetPixel(640, 480), 0);
}

TEST_F(GraphTest, EveryOperationCountsOnce) {
  const FillPattern p{};
  LineSettingsType ls;
  FillSettingsType fs;
  std::vector<uint8_t> img(ImageSize(0, 0, 3, 3));
  // The table holds plain function pointers, so its lambdas cannot capture. The operations that
  // need a local pattern, settings record or image buffer are called one by one after the loop.
  const std::vector<void (*)()> ops = {
      [] { SetColor(1); },
      [] { GetColor(); },
      [] { SetBkColor(1); },
      [] { GetBkColor(); },
      [] { SetPalette(1, 1); },
      [] { MoveTo(1, 1); },
      [] { MoveRel(1, 1); },
      [] { LineTo(5, 5); },
      [] { LineRel(2, 2); },
      [] { GetX(); },
      [] { GetY(); },
      [] { Line(0, 0, 9, 9); },
      [] { Rectangle(1, 1, 8, 8); },
      [] { Circle(50, 50, 20); },
      [] { PutPixel(1, 1, 1); },
      [] { GetPixel(1, 1); },
      [] { SetFillStyle(1, 2); },
      [] { SetFillStyle(12, 2); },
      [] { Bar(0, 0, 9, 9); },
      [] { FloodFill(50, 50, 15); },
      [] { ClearDevice(); },
      [] { GetMaxX(); },
      [] { GetMaxY(); },
      [] { GraphResult(); },
      [] { SetLineStyle(0, 0, 3); },
      [] { SetGraphMode(2); },
      [] { RegisterDriver(); },
      [] { RegisterFont(1); },
      [] { ImageSize(0, 0, 3, 3); },
  };
  // Compound operations must count once too: a Rectangle is one operation, not four lines, and
  // LineTo is not a line plus a move.
  for (size_t i = 0; i < ops.size(); ++i) {
    const long long before = backend.graphics_ops;
    ops[i]();
    EXPECT_EQ(backend.graphics_ops, before + 1) << "operation " << i;
  }
  long long before = backend.graphics_ops;
  SetFillPattern(p, 3);
  GetLineSettings(ls);
  GetFillSettings(fs);
  GetImage(0, 0, 3, 3, img.data());
  PutImage(0, 0, img.data(), XorPut);
  EXPECT_EQ(backend.graphics_ops, before + 5);
}

TEST_F(GraphTest, VersionGrowsWhenPixelsOrPaletteChange) {
  // A reference to the live counter, while before is a copy. Colour changes, pixel reads and a bar
  // clipped away entirely must leave the counter alone.
  auto& v = Screen().version;
  uint64_t before = v;
  SetColor(4);
  GetPixel(0, 0);
  Bar(-50, -50, -10, -10);  // wholly off the screen
  EXPECT_EQ(v, before);
  for (auto draw : std::vector<void (*)()>{
           [] { Bar(0, 0, 5, 5); }, [] { Line(0, 10, 50, 10); }, [] { Circle(100, 100, 10); },
           [] { FloodFill(100, 100, 4); }, [] { PutPixel(7, 7, 3); }, [] { SetPalette(2, 9); },
           [] { ClearDevice(); }}) {
    // Renewed on each pass, so every operation has to raise the version by itself. The flood fill
    // relies on the circle drawn just before it in colour 4, which is its border.
    before = v;
    draw();
    EXPECT_GT(v, before);
  }
}

// ---------------------------------------------------------------------------
// Lines

TEST_F(GraphTest, LinesHitBothEndsAndStayConnected) {
  SetColor(5);
  // 30 columns across and 12 rows down, so x is the major direction: columns 10 to 40 give 31
  // pixels. The second line is steep and gives one pixel for each of the rows 100 to 130.
  Line(10, 10, 40, 22);
  EXPECT_EQ(Pixel(10, 10), 5);
  EXPECT_EQ(Pixel(40, 22), 5);
  EXPECT_EQ(Count(5), 31);  // one pixel a column
  Line(100, 100, 103, 130);
  EXPECT_EQ(Count(5, 95, 95, 110, 135), 31);  // one pixel a row
  for (int y = 100; y <= 130; ++y) EXPECT_EQ(Count(5, 95, y, 110, y), 1);
}

TEST_F(GraphTest, ClippedLineLightsTheSamePixelsAsTheWholeLine) {
  // A line from far off-screen must light, on screen, exactly what the same
  // line drawn from a near start lights when both follow the same slope.
  SetColor(7);
  Line(-600, -300, 1200, 600);  // slope 1/2 through the screen
  auto clipped = Lit(7);
  ClearDevice();
  // Builds the expected line pixel by pixel. For x = 1, 601 / 2 is 300 in integers and the
  // remainder adds 1, giving row 1 for the exact 0.5. For x = 639 it gives row 320, so the whole
  // width is on the screen.
  for (int x = 0; x < 640; ++x) PutPixel(x, (x + 600) / 2 - 300 + ((x + 600) % 2), 7);
  // Rounded halves go towards the end: y(x) = round((x + 600) / 2) - 300.
  EXPECT_EQ(clipped, Lit(7));
  EXPECT_EQ(clipped.size(), 640u);
}

TEST_F(GraphTest, ExtremeLinesAreSafeAndCorrectOnScreen) {
  SetColor(9);
  // The full int range makes differences that do not fit in an int, so clipping needs wider
  // arithmetic. The diagonal lights 480 pixels because the screen's height ends it before its
  // width does. The line from x = -10 to -1 crosses the screen's rows but never reaches column 0.
  const struct {
    int x1, y1, x2, y2;
    int expected;  // pixels lit on the screen
  } cases[] = {
      {INT_MIN, 5, INT_MAX, 5, 640},              // across at row 5
      {7, INT_MAX, 7, INT_MIN, 480},              // down column 7
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 480},  // the main diagonal
      {INT_MIN, INT_MAX, INT_MIN, INT_MIN, 0},
      {-10, -10, -1, 1000, 0},  // passes left of the screen
      {640, 0, 2000, 479, 0},
      {-5, 479, 700, 479, 640},  // along the bottom edge
      {639, -5, 639, 485, 480},  // along the right edge
  };
  for (const auto& c : cases) {
    ClearDevice();
    Line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(Count(9), c.expected) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
  ClearDevice();
  Line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  // The count alone would accept a shifted line; clipping so far from the ends must still leave
  // each pixel exactly on x = y.
  for (int y = 0; y < 480; ++y) ASSERT_EQ(Pixel(y, y), 9) << y;
}

TEST_F(GraphTest, ThickLinesAreThreeWideAcrossTheMajorDirection) {
  SetColor(2);
  SetLineStyle(SolidLn, 0, ThickWidth);
  // Columns 10 to 30 are 21 pixels, and the strands lie on rows 19, 20 and 21.
  Line(10, 20, 30, 20);
  EXPECT_EQ(Count(2), 21 * 3);
  EXPECT_EQ(Count(2, 10, 19, 30, 21), 21 * 3);
  ClearDevice();
  Line(50, 10, 52, 60);  // steep: widened in x
  for (int y = 10; y <= 60; ++y) EXPECT_EQ(Count(2, 40, y, 70, y), 3) << y;
  ClearDevice();
  // The strands would be rows -1, 0 and 1, so two of the three remain visible.
  Line(0, 0, 639, 0);  // the edge clips the outer strand
  EXPECT_EQ(Count(2), 640 * 2);
}

TEST_F(GraphTest, LineStylesFollowTheirPattern) {
  SetColor(1);
  // The 16 bits are taken from the highest down, starting at the line's first pixel: x 0 to 3 are
  // lit, 4 to 7 dark, and the pattern starts again at x = 16.
  SetLineStyle(4, 0xF0F0, NormWidth);  // user: 4 on, 4 off
  Line(0, 0, 31, 0);
  for (int x = 0; x < 32; ++x) EXPECT_EQ(Pixel(x, 0), (x / 4) % 2 == 0 ? 1 : 0) << x;
  SetLineStyle(1, 0, NormWidth);
  Line(0, 5, 63, 5);
  const int dotted = Count(1, 0, 5, 63, 5);
  EXPECT_GT(dotted, 0);
  EXPECT_LT(dotted, 64);
  // A refused style must leave the former one, 1, in force and not half replace it.
  SetLineStyle(7, 0, NormWidth);  // no such style: refused
  EXPECT_NE(GraphResult(), grOk);
  LineSettingsType ls;
  GetLineSettings(ls);
  EXPECT_EQ(ls.LineStyle, 1);
}

TEST_F(GraphTest, RelativeMovesAndLinesAdvanceThePosition) {
  SetColor(3);
  // The position goes from (10, 10) to (30, 10), then to (30, 40), and the relative move takes it
  // to (25, 45) without drawing.
  MoveTo(10, 10);
  LineRel(20, 0);
  EXPECT_EQ(GetX(), 30);
  LineTo(30, 40);
  EXPECT_EQ(GetY(), 40);
  MoveRel(-5, 5);
  EXPECT_EQ(GetX(), 25);
  EXPECT_EQ(GetY(), 45);
  Line(0, 0, 5, 5);  // Line leaves the position alone
  EXPECT_EQ(GetX(), 25);
  EXPECT_EQ(Count(3, 10, 10, 30, 10), 21);
  EXPECT_EQ(Count(3, 30, 10, 30, 40), 31);
  MoveTo(INT_MAX, INT_MIN);
  LineRel(INT_MAX, INT_MIN);  // overflows int: drawn off-screen, position saturates
  EXPECT_EQ(GetX(), INT_MAX);
  EXPECT_EQ(GetY(), INT_MIN);
}

TEST_F(GraphTest, RectangleOutlinesThinAndThick) {
  SetColor(4);
  // The box covers 21 x 21 pixels. Two full sides of 21 and two of 19 count each corner once, 80
  // in all.
  Rectangle(30, 20, 10, 40);  // corners in either order
  EXPECT_EQ(Count(4), 2 * 21 + 2 * 19);
  EXPECT_EQ(Count(4, 11, 21, 29, 39), 0);
  ClearDevice();
  SetLineStyle(SolidLn, 0, ThickWidth);
  Rectangle(10, 20, 30, 40);
  // A 3-pixel band from 9..31 x 19..41 with square corners.
  EXPECT_EQ(Count(4), 23 * 23 - 17 * 17);
  // The outer corners must be filled: four thick lines that merely ended at the corner points
  // would leave them notched.
  EXPECT_EQ(Pixel(9, 19), 4);
  EXPECT_EQ(Pixel(31, 41), 4);
  EXPECT_EQ(Count(4, 12, 22, 28, 38), 0);
}

// ---------------------------------------------------------------------------
// Circles

TEST_F(GraphTest, CircleIsSymmetricThinAndReachesItsRadius) {
  SetColor(6);
  Circle(100, 100, 20);
  for (auto [x, y] : std::vector<std::pair<int, int>>{{120, 100}, {80, 100}, {100, 80}, {100, 120}})
    EXPECT_EQ(Pixel(x, y), 6);
  // Centre 100 and radius 20 confine the outline to 80 to 120 in both directions, so nothing may
  // be lit at 79 or 121.
  EXPECT_EQ(Count(6, 0, 0, 639, 79) + Count(6, 0, 121, 639, 479), 0);
  EXPECT_EQ(Count(6, 0, 0, 79, 479) + Count(6, 121, 0, 639, 479), 0);
  EXPECT_EQ(Pixel(100, 100), 0);
  // The left-right mirror and the diagonal one together give all eight symmetries of the circle:
  // (120, 100) must be matched by (80, 100) and by (100, 120).
  for (const auto& [x, y] : Lit(6)) {
    EXPECT_EQ(Pixel(200 - x, y), 6);
    EXPECT_EQ(Pixel(100 + (y - 100), 100 + (x - 100)), 6);  // diagonal mirror
  }
  // Thin: no pixel of the outline has all of a 2 x 2 block lit.
  for (int y = 79; y <= 120; ++y)
    for (int x = 79; x <= 120; ++x)
      EXPECT_FALSE(Pixel(x, y) == 6 && Pixel(x + 1, y) == 6 && Pixel(x, y + 1) == 6 &&
                   Pixel(x + 1, y + 1) == 6);
}

TEST_F(GraphTest, ThickCircleIsAThreePixelRing) {
  SetColor(6);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Circle(100, 100, 20);
  // On the row of the centre the ring runs from radius 19 to 21, x 119 to 121, with 118 and 122
  // left dark.
  for (int x = 119; x <= 121; ++x) EXPECT_EQ(Pixel(x, 100), 6) << x;
  EXPECT_EQ(Pixel(118, 100), 0);
  EXPECT_EQ(Pixel(122, 100), 0);
  // Every thin circle of radius 19, 20, 21 lies inside the ring.
  auto ring = Lit(6);
  SetLineStyle(SolidLn, 0, NormWidth);
  for (int r : {19, 20, 21}) {
    // Cleared for each radius so that Lit returns one thin circle at a time; the ring was saved
    // beforehand.
    ClearDevice();
    Circle(100, 100, r);
    for (const auto& p : Lit(6)) EXPECT_TRUE(ring.count(p)) << r;
  }
}

TEST_F(GraphTest, ExtremeCirclesAreSafe) {
  SetColor(8);
  // A negative radius draws nothing, while radius 0 is a single pixel.
  Circle(320, 240, -5);
  EXPECT_EQ(Count(8), 0);
  Circle(320, 240, 0);
  EXPECT_EQ(Count(8), 1);
  ClearDevice();
  Circle(320, 240, INT_MAX);  // far outside the screen everywhere
  Circle(INT_MIN, INT_MAX, INT_MAX);
  EXPECT_EQ(Count(8), 0);
  // The rightmost point is -300 + 310 = 10, so only columns 0 to 10 can be lit.
  Circle(-300, 240, 310);  // clipped at the left edge
  EXPECT_GT(Count(8, 0, 0, 10, 479), 0);
  EXPECT_EQ(Count(8, 11, 0, 639, 479), 0);
  SetLineStyle(SolidLn, 0, ThickWidth);
  // The inner radius of a thick ring would be -1 here, yet the centre must still be lit.
  Circle(0, 0, 0);
  EXPECT_EQ(Pixel(0, 0), 8);
}

// ---------------------------------------------------------------------------
// Bars and fill styles

TEST_F(GraphTest, BarCornersInEitherOrderAndClipped) {
  SetFillStyle(SolidFill, 5);
  // Both corners belong to the bar: x 10 to 20 and y 10 to 30 give 11 x 21 in either order.
  // Clipping leaves 0 to 4 of the bar that starts at -10, which is 25 pixels. A bar starting at x
  // = 640 is already past the last column.
  const struct {
    int x1, y1, x2, y2;
    int expected;
  } cases[] = {
      {20, 10, 10, 30, 11 * 21},
      {10, 30, 20, 10, 11 * 21},
      {-10, -10, 4, 4, 25},
      {635, 475, 700, 900, 25},
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 640 * 480},
      {INT_MAX, 0, 640, 10, 0},
      {0, -1, 639, -1000, 0},
      {5, 5, 5, 5, 1},
  };
  for (const auto& c : cases) {
    ClearDevice();
    Bar(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(Count(5), c.expected) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST_F(GraphTest, EmptyFillTakesTheBackgroundAtDrawTime) {
  SetFillStyle(SolidFill, 3);
  Bar(0, 0, 9, 9);
  // The style is chosen while the background is still 0 and the bar is drawn once it is 7. The bar
  // must come out in 7, and the colour 3 passed here plays no part.
  SetFillStyle(EmptyFill, 3);
  SetBkColor(7);
  Bar(0, 0, 4, 9);
  EXPECT_EQ(Count(7, 0, 0, 9, 9), 50);
  EXPECT_EQ(Count(3, 0, 0, 9, 9), 50);
}

TEST_F(GraphTest, UserPatternIsAlignedToTheScreen) {
  const FillPattern p{0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};  // diagonal
  SetBkColor(1);
  SetFillPattern(p, 12);
  Bar(3, 5, 20, 17);
  Bar(21, 5, 40, 17);  // meets the first: the diagonal carries on
  // Bit 7 of a pattern byte is the leftmost pixel, and the byte is chosen by y & 7. At (5, 5),
  // p[5] is 0x04 and 0x04 >> 2 is 1, so colour 12 appears; at (3, 5), 0x04 >> 4 is 0 and the
  // background appears. Counting from the screen's corner, not the bar's, makes the two bars join
  // without a seam.
  for (int y = 5; y <= 17; ++y)
    for (int x = 3; x <= 40; ++x)
      ASSERT_EQ(Pixel(x, y), ((p[y & 7] >> (7 - (x & 7))) & 1) ? 12 : 1) << x << "," << y;
  FillSettingsType fs;
  GetFillSettings(fs);
  EXPECT_EQ(fs.Pattern, UserFill);
  EXPECT_EQ(fs.Color, 12);
}

TEST_F(GraphTest, UserFillStyleIsRefusedAndFillStaysAsItWas) {
  SetFillStyle(3, 9);
  // A user pattern can only come in through SetFillPattern. The GraphResult between the two
  // attempts clears the first error, so each refusal is proved separately.
  SetFillStyle(UserFill, 4);
  EXPECT_NE(GraphResult(), grOk);
  SetFillStyle(13, 4);
  EXPECT_NE(GraphResult(), grOk);
  FillSettingsType fs;
  GetFillSettings(fs);
  EXPECT_EQ(fs.Pattern, 3);
  EXPECT_EQ(fs.Color, 9);
}

TEST_F(GraphTest, PredefinedPatternsMixColourAndBackground) {
  SetBkColor(2);
  for (int style = 2; style <= 11; ++style) {
    SetFillStyle(style, 13);
    Bar(0, 0, 15, 15);
    // The two colours must add up to all 16 x 16 pixels: the pattern's gaps are painted with the
    // background, not left as they were. That is also why no clearing is needed between styles.
    const int fg = Count(13, 0, 0, 15, 15), bk = Count(2, 0, 0, 15, 15);
    EXPECT_GT(fg, 0) << style;
    EXPECT_GT(bk, 0) << style;
    EXPECT_EQ(fg + bk, 256) << style;
  }
}

// ---------------------------------------------------------------------------
// Flood fill

TEST_F(GraphTest, FloodFillStopsAtTheBorderColourOnly) {
  SetColor(15);
  Rectangle(10, 10, 50, 40);
  PutPixel(30, 25, 4);  // another colour inside is filled over
  SetFillStyle(SolidFill, 9);
  FloodFill(20, 20, 15);
  // The inside spans x 11 to 49 and y 11 to 39, which is 39 x 29 and includes the pixel of colour
  // 4.
  EXPECT_EQ(Count(9), 39 * 29);
  EXPECT_EQ(Count(9, 0, 0, 639, 9) + Count(9, 0, 41, 639, 479), 0);
  EXPECT_EQ(Count(15), 2 * 41 + 2 * 29);
  FloodFill(10, 10, 15);  // seed on the border: nothing
  EXPECT_EQ(Count(9), 39 * 29);
}

TEST_F(GraphTest, FloodFillTerminatesWhenFillMatchesTheRegion) {
  // Filled pixels look the same as unfilled ones here, so the fill cannot rely on colour to know
  // where it has been, or it would never end.
  SetFillStyle(SolidFill, 0);
  FloodFill(100, 100, 15);  // the whole screen, already colour 0
  EXPECT_EQ(Count(0), 640 * 480);
  // Fill colour equal to the border: the fill does not feed on itself.
  SetColor(15);
  Rectangle(10, 10, 20, 20);
  // New pixels look like border here. The 9 x 9 inside must still fill completely, and with the 40
  // outline pixels that makes 121.
  SetFillStyle(SolidFill, 15);
  FloodFill(15, 15, 15);
  EXPECT_EQ(Count(15, 10, 10, 20, 20), 121);
  EXPECT_EQ(Count(15), 121);
}

TEST_F(GraphTest, FloodFillInsideAThinCircleDoesNotLeak) {
  // Particles as the animations draw them: an outline then fills seeded inside.
  for (int r : {3, 4, 5, 6, 9, 12, 25, 60}) {
    ClearDevice();
    SetColor(15);
    SetLineStyle(SolidLn, 0, NormWidth);
    Circle(200, 200, r);
    // Counted before filling, to show afterwards that no fill painted over the outline.
    const int outline = Count(15);
    SetFillStyle(SolidFill, 2);
    // The centre and four points 3 pixels inside the outline. For r = 3 all five are the centre,
    // so a seed in an area that is already filled must do no harm.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{200, 200},
                                                        {200 + r - 3, 200},
                                                        {200 - r + 3, 200},
                                                        {200, 200 + r - 3},
                                                        {200, 200 - r + 3}})
      FloodFill(x, y, 15);
    EXPECT_EQ(Count(15), outline) << r;
    EXPECT_EQ(Count(2, 0, 0, 639, 200 - r) + Count(2, 0, 200 + r, 639, 479), 0) << r;
    EXPECT_EQ(Count(2, 0, 0, 200 - r, 479) + Count(2, 200 + r, 0, 639, 479), 0) << r;
    EXPECT_GT(Count(2), 0) << r;
    EXPECT_EQ(Count(0, 200 - r + 1, 200, 200 + r - 1, 200), 0) << r;  // filled across
  }
}

TEST_F(GraphTest, FloodFillUsesTheScreenAlignedPattern) {
  // 0xAA lights even columns on even rows and 0x55 odd columns on odd rows, so a pixel is lit
  // where x + y is even: (6, 6) but not (7, 6). The gaps keep colour 0, like unfilled ground, and
  // the fill has to spread across them all the same.
  const FillPattern checker{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
  SetColor(15);
  Rectangle(5, 5, 30, 30);
  SetBkColor(0);
  SetFillPattern(checker, 11);
  FloodFill(12, 12, 15);
  for (int y = 6; y <= 29; ++y)
    for (int x = 6; x <= 29; ++x)
      ASSERT_EQ(Pixel(x, y), (x + y) % 2 == 0 ? 11 : 0) << x << "," << y;
  EXPECT_EQ(Pixel(4, 4), 0);
  EXPECT_EQ(Count(11, 31, 0, 639, 479), 0);
}

TEST_F(GraphTest, FloodFillReachesTheScreenEdgesAroundObstacles) {
  SetColor(15);
  Line(0, 100, 639, 100);  // splits the screen
  SetFillStyle(SolidFill, 3);
  FloodFill(320, 300, 15);
  // Rows 101 to 479 are 379 rows; the line in row 100 keeps the fill out of the part above it.
  EXPECT_EQ(Count(3), 640 * 379);
  // The upper part is still unfilled, so a seed moved from x = -1 onto the screen would flood it
  // and show in the count below.
  FloodFill(-1, 5, 15);  // off-screen seeds do nothing
  FloodFill(5, 480, 15);
  EXPECT_EQ(Count(3, 0, 0, 639, 99), 0);
}

// ---------------------------------------------------------------------------
// Images

TEST_F(GraphTest, ImageSizeHoldsHeaderAndOneBytePerPixel) {
  // Corners are inclusive: 0 to 18 is 19 pixels each way, so 4 + 361 bytes.
  EXPECT_EQ(ImageSize(0, 0, 18, 18), 4u + 19 * 19);
  EXPECT_EQ(ImageSize(18, 18, 0, 0), 4u + 19 * 19);
  EXPECT_EQ(ImageSize(5, 5, 5, 5), 5u);
  EXPECT_EQ(ImageSize(INT_MIN, 0, INT_MAX, 0), 0u);  // cannot be held
  EXPECT_NE(GraphResult(), grOk);
  // No buffer can be sized for it, so GetImage must not write into the one given.
  std::array<uint8_t, 8> buffer;
  buffer.fill(0xEE);
  // The earlier error was already read and cleared, so the result checked afterwards is GetImage's
  // own.
  GetImage(INT_MIN, 0, INT_MAX, 0, buffer.data());
  EXPECT_EQ(buffer, (std::array<uint8_t, 8>{0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));
  EXPECT_NE(GraphResult(), grOk);
}

TEST_F(GraphTest, ImageRoundTripAndOffScreenParts) {
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) PutPixel(x, y, (x * 3 + y) & 15);
  // From -4 to 9 is 14 pixels each way. Screen pixel (0, 0) therefore sits 4 in and 4 down in the
  // image, and lands at (204, 104) when the image is put at (200, 100).
  std::vector<uint8_t> img(ImageSize(-4, -4, 9, 9));
  GetImage(9, 9, -4, -4, img.data());
  EXPECT_EQ(img[4], 0);  // (-4, -4) reads as 0
  PutImage(200, 100, img.data(), CopyPut);
  for (int y = 0; y <= 9; ++y)
    for (int x = 0; x <= 9; ++x) ASSERT_EQ(Pixel(204 + x, 104 + y), Pixel(x, y));
  EXPECT_EQ(Count(0, 200, 100, 213, 103), 14 * 4);
  // Put across every edge: the visible part lands where it belongs, nothing wraps.
  ClearDevice();
  // The header holds the width and then the height, two bytes each with the low byte first; the
  // pixels follow from byte 4, row by row.
  const int w = img[0] | img[1] << 8, h = img[2] | img[3] << 8;
  ASSERT_EQ(w, 14);
  ASSERT_EQ(h, 14);
  const std::vector<std::pair<int, int>> places = {
      {-10, 50},  {630, 50},          {300, -10},        {300, 470},
      {-13, -13}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}};
  std::vector<uint8_t> expected(640 * 480, 0);
  for (auto [px, py] : places) {
    PutImage(px, py, img.data(), CopyPut);
    for (long long y = 0; y < h; ++y)
      for (long long x = 0; x < w; ++x) {
        // Worked out in long long because a place of INT_MAX plus an offset does not fit in an
        // int.
        const long long sx = px + x, sy = py + y;
        if (sx >= 0 && sy >= 0 && sx < 640 && sy < 480)
          expected[sy * 640 + sx] = img[4 + y * w + x];
      }
  }
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), Screen().pixels.begin()));
  // The image put at (-13, -13) shows only its last pixel, column 13 of row 13, in the screen's
  // corner.
  EXPECT_EQ(Pixel(0, 0), img[4 + 13 * 14 + 13]);
}

TEST_F(GraphTest, PutModesCombinePaletteIndices) {
  PutPixel(0, 0, 0b1010);
  PutPixel(1, 0, 0b0110);
  std::vector<uint8_t> img(ImageSize(0, 0, 1, 0));
  GetImage(0, 0, 1, 0, img.data());
  // The first source pixel is 1010: xor with 1100 gives 0110, or gives 1110, and gives 1000.
  // NotPut ignores the destination and inverts the source within four bits, 1010 to 0101.
  const struct {
    int mode;
    int a, b;  // results over destination 0b1100
  } cases[] = {
      {CopyPut, 0b1010, 0b0110}, {XorPut, 0b0110, 0b1010}, {OrPut, 0b1110, 0b1110},
      {AndPut, 0b1000, 0b0100},  {NotPut, 0b0101, 0b1001},
  };
  for (const auto& c : cases) {
    // Each mode needs the destination afresh, since the previous one has overwritten it.
    PutPixel(10, 10, 0b1100);
    PutPixel(11, 10, 0b1100);
    PutImage(10, 10, img.data(), c.mode);
    EXPECT_EQ(Pixel(10, 10), c.a) << c.mode;
    EXPECT_EQ(Pixel(11, 10), c.b) << c.mode;
  }
}

TEST_F(GraphTest, XorPutTwiceRestoresTheScreen) {
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) PutPixel(x, y, (x ^ y) & 15);
  std::vector<uint8_t> img(ImageSize(0, 0, 18, 18));
  GetImage(0, 0, 18, 18, img.data());
  const auto before = Screen().pixels;
  PutImage(5, 7, img.data(), XorPut);
  // Makes sure the first put changed something; otherwise a put that did nothing would pass the
  // restore check.
  EXPECT_NE(Screen().pixels, before);
  PutImage(5, 7, img.data(), XorPut);
  EXPECT_EQ(Screen().pixels, before);
  // The sprite idiom: a copy then a xor at the same place leaves the square in 0.
  PutImage(600, 400, img.data(), CopyPut);
  // Each pixel is combined with itself, which gives 0 whatever its colour, over the full 19 x 19
  // square.
  PutImage(600, 400, img.data(), XorPut);
  EXPECT_EQ(Count(0, 600, 400, 618, 418), 19 * 19);
}

}  // namespace
