// SPDX-License-Identifier: GPL-2.0-or-later
// Text of the graphics library: size scaling, justification, the current
// position, clipping, the special codes, the text log and the operation count.
// Uses the null backend and reads the framebuffer directly.
#include <climits>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "null_backend.h"
#include "platform/graph.h"
#include "platform/trace.h"

namespace {

// Draws strings through the graphics calls into the null backend's framebuffer and judges them by
// the box of lit pixels they leave. Box holds that extent, and TextTest supplies the scan, the
// clearing and a known starting style. Font, size, justification, colour and position are shared
// state that persists between calls, so each test sets what it depends on before it draws or
// measures. Later tests check the text log, the operation count and the limits on the settings
// instead of pixels.
struct Box {
  // The edges start inside out, so the first pixel sets all four and a box that met no pixel still
  // has left > right.
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  bool empty() const { return left > right; }
};

class TextTest : public NullBackendTest {
 protected:
  void SetUp() override {
    NullBackendTest::SetUp();
    // Has to be non-zero, because Ink counts a pixel as lit when it differs from 0.
    SetColor(15);
    SetTextStyle(DefaultFont, HorizDir, 1);
    SetTextJustify(LeftText, TopText);
  }
  // Scans the whole screen. Right and bottom are the last lit column and row, so the inked width
  // is right - left + 1.
  Box Ink() const {
    Box b;
    for (int y = 0; y < platform::kScreenHeight; ++y)
      for (int x = 0; x < platform::kScreenWidth; ++x)
        if (Pixel(x, y) != 0) {
          b.left = std::min(b.left, x);
          b.right = std::max(b.right, x);
          b.top = std::min(b.top, y);
          b.bottom = std::max(b.bottom, y);
        }
    return b;
  }
  // Blanks the pixels only; style, justification, colour and current position carry over.
  void Clear() { platform::Screen().pixels.fill(0); }
};

constexpr int kStrokeFonts[] = {TriplexFont, SmallFont, SansSerifFont};

TEST_F(TextTest, StrokeSizesScaleTheDesign) {
  // Indexed by size - 1: size 4 is the design itself, size 1 is 3/5 of it and size 10 five times
  // it.
  const double scale[] = {3.0 / 5, 2.0 / 3, 3.0 / 4, 1, 4.0 / 3, 5.0 / 3, 2, 3, 4, 5};
  const std::string text = "Velmora 1234567890 ABCDEFGHIJ abcdefghij";
  for (int font : kStrokeFonts) {
    // Size 10 (five times the design) gives the design's metrics most precisely.
    SetTextStyle(font, HorizDir, 10);
    // TextHeight includes one row that does not scale, so it is taken off first. A height of 51 at
    // size 10 would give cap 10, and size 7 would then have to measure 20 + 1, give or take a
    // pixel.
    const double w = TextWidth(text) / 5.0, cap = (TextHeight("I") - 1) / 5.0;
    for (int size = 1; size <= 10; ++size) {
      SetTextStyle(font, HorizDir, size);
      EXPECT_NEAR(TextWidth(text), w * scale[size - 1], 1.0) << font << " " << size;
      EXPECT_NEAR(TextHeight("I") - 1, cap * scale[size - 1], 1.0) << font << " " << size;
    }
  }
}

TEST_F(TextTest, BitmapFontCellIsEightTimesSize) {
  for (int size : {1, 2, 3}) {
    Clear();
    SetTextStyle(DefaultFont, HorizDir, size);
    EXPECT_EQ(TextWidth("abc"), 24 * size);
    EXPECT_EQ(TextHeight("abc"), 8 * size);
    OutTextXY(100, 100, "MWMW");
    Box b = Ink();
    ASSERT_FALSE(b.empty());
    EXPECT_GE(b.left, 100);
    EXPECT_GE(b.top, 100);
    // Four cells of 8 pixels: at size 3 the ink must stay within columns 100 to 195.
    EXPECT_LT(b.right, 100 + 32 * size);
    EXPECT_LT(b.bottom, 100 + 8 * size);
    EXPECT_GT(b.right - b.left, 24 * size);  // the glyphs are scaled, not just spaced
  }
}

// "H" fills its font's text box from the capitals' top to the baseline, so its
// ink shows where justification put the box.
TEST_F(TextTest, JustificationPlacesTheTextBox) {
  struct Case {
    int font, size;
  };
  for (Case c :
       {Case{DefaultFont, 2}, Case{SansSerifFont, 2}, Case{SmallFont, 6}, Case{TriplexFont, 4}}) {
    SetTextStyle(c.font, HorizDir, c.size);
    const int w = TextWidth("H"), h = TextHeight("H");
    SetTextJustify(LeftText, TopText);
    Clear();
    OutTextXY(0, 0, "H");
    // Records the blank margin between the box's corner and the ink. Subtracting it below leaves
    // the position of the box alone.
    const Box ref = Ink();  // at the top left corner
    for (int horiz : {LeftText, CenterText, RightText}) {
      for (int vert : {BottomText, CenterText, TopText}) {
        SetTextJustify(horiz, vert);
        Clear();
        OutTextXY(300, 200, "H");
        Box b = Ink();
        const int left = horiz == LeftText ? 300 : horiz == CenterText ? 300 - w / 2 : 300 - w;
        // Bottom justification puts the box's last row on y itself, hence the + 1, while right
        // justification ends the box one column before x. For the default font at size 2, w and h
        // are 16: left is 300, 292 or 284, and top is 200, 192 or 185.
        const int top = vert == TopText ? 200 : vert == CenterText ? 200 - h / 2 : 200 - h + 1;
        EXPECT_EQ(b.left - ref.left, left) << c.font << " " << horiz << " " << vert;
        EXPECT_EQ(b.top - ref.top, top) << c.font << " " << horiz << " " << vert;
      }
    }
    if (c.font != DefaultFont) {
      EXPECT_EQ(ref.top, 0) << c.font;         // capitals start on the box's first row
      EXPECT_EQ(ref.bottom, h - 1) << c.font;  // and sit on its last
    }
  }
}

TEST_F(TextTest, OutTextAdvancesOnlyWhenLeftJustified) {
  SetTextStyle(SmallFont, HorizDir, 6);
  const int w = TextWidth("abc");
  ASSERT_GT(w, 0);
  for (int horiz : {LeftText, CenterText, RightText}) {
    SetTextJustify(horiz, BottomText);
    MoveTo(50, 60);
    OutText("abc");
    // Centred and right-justified text leaves the current position where MoveTo put it.
    EXPECT_EQ(GetX(), horiz == LeftText ? 50 + w : 50) << horiz;
    EXPECT_EQ(GetY(), 60);
  }
  // Two left-justified pieces join up like one string.
  SetTextJustify(LeftText, BottomText);
  Clear();
  MoveTo(10, 100);
  OutText("ab");
  OutText("c");
  Box joined = Ink();
  Clear();
  OutTextXY(10, 100, "abc");
  Box whole = Ink();
  // One pixel of slack allows for rounding where the pieces meet.
  EXPECT_NEAR(joined.right, whole.right, 1);
}

TEST_F(TextTest, TextOffTheScreenIsClippedSafely) {
  // The extremes of int would overflow if glyph offsets were simply added to them. The loop below
  // asserts nothing about pixels; the calls only have to return.
  const int far[] = {INT_MIN, -100000, -5, 600, 100000, INT_MAX};
  for (int font : {DefaultFont, TriplexFont, SmallFont, SansSerifFont}) {
    SetTextStyle(font, HorizDir, 10);
    for (int x : far)
      for (int y : far) OutTextXY(x, y, "Wg\xa2\xff");
    MoveTo(INT_MAX - 3, 10);
    OutText("WWWW");
    // The advance stops at the largest int instead of wrapping to a negative position.
    EXPECT_EQ(GetX(), INT_MAX);
  }
  // Partly visible text still shows its visible part.
  Clear();
  SetTextStyle(SansSerifFont, HorizDir, 4);
  SetTextJustify(LeftText, TopText);
  // Starts left of column 0 and runs past the last row, 479. Ink on both edges shows that the
  // string is cut at the border, not dropped whole.
  OutTextXY(-7, 470, "HHHH");
  Box b = Ink();
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(b.left, 0);
  EXPECT_EQ(b.bottom, 479);
}

TEST_F(TextTest, SpecialCodesHaveGlyphs) {
  struct Case {
    int font;
    std::vector<int> codes;
  };
  const std::vector<int> extra = {22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  158,
                                  162, 167, 171, 224, 225, 226, 227, 228, 229, 230, 231,
                                  233, 234, 235, 236, 237, 238, 239, 240, 241, 242, 243,
                                  244, 245, 247, 248, 249, 250, 251, 252};
  for (Case c : {Case{SmallFont, extra}, Case{SansSerifFont, extra}}) {
    SetTextStyle(c.font, HorizDir, 4);
    for (int code : c.codes) {
      // Codes above 127 may turn negative as char, but the byte handed to the font is the same.
      const std::string s(1, static_cast<char>(code));
      Clear();
      OutTextXY(100, 100, s);
      EXPECT_FALSE(Ink().empty()) << c.font << " code " << code;
      // Ink alone is not enough: with no width, the next character would be drawn on top.
      EXPECT_GT(TextWidth(s), 0) << c.font << " code " << code;
    }
  }
  // 250 sits on the baseline; 248 is raised into the upper half of the capitals.
  for (int font : {SmallFont, SansSerifFont}) {
    SetTextStyle(font, HorizDir, 6);
    SetTextJustify(LeftText, BottomText);
    Clear();
    OutTextXY(100, 200, "\xfa");
    Box dot = Ink();
    EXPECT_EQ(dot.bottom, 200) << font;
    EXPECT_LE(dot.right - dot.left, 4) << font;
    Clear();
    OutTextXY(100, 200, "\xf8");
    Box ring = Ink();
    // Rows grow downwards, so a smaller y is higher. With a capital height of 20, the ring would
    // have to end above row 190.
    EXPECT_LT(ring.bottom, 200 - TextHeight("I") / 2) << font;
  }
}

TEST_F(TextTest, TextLogLines) {
  std::FILE* log = std::tmpfile();
  ASSERT_NE(log, nullptr);
  platform::Traces().text = log;
  backend.now_ms = 1234;
  SetTextStyle(SansSerifFont, HorizDir, 1);
  SetTextJustify(CenterText, CenterText);
  SetColor(4);
  // Covers leading and trailing blanks, two bytes that the log must escape, and a real backslash,
  // which it writes undoubled. The negative y shows that text off the screen is logged too.
  OutTextXY(12, -34, "  WIEN'S \xa2\x01\\x ");
  SetTextStyle(DefaultFont, HorizDir, 2);
  SetTextJustify(LeftText, BottomText);
  MoveTo(7, 8);
  OutText("ab");
  OutText("");
  // The trace pointer is global, so it is cleared before the file is closed; later text would
  // otherwise be written to a closed stream.
  platform::Traces().text = nullptr;
  std::rewind(log);
  std::string got;
  for (int ch; (ch = std::fgetc(log)) != EOF;) got += static_cast<char>(ch);
  std::fclose(log);
  // Each line holds time, x, y, font, size, horizontal and vertical justification, colour and then
  // the text. The empty string is logged as well, at x 39: 7 plus two 16-pixel cells for "ab".
  EXPECT_EQ(got,
            "1234 12 -34 3 1 1 1 4   WIEN'S \\xa2\\x01\\x \n"
            "1234 7 8 0 2 0 0 4 ab\n"
            "1234 39 8 0 2 0 0 4 \n");
}

TEST_F(TextTest, EveryCallCountsOnce) {
  TextSettingsType ts{};
  // Each entry must count as one operation, however many glyphs it draws and whatever it calls
  // internally. Measuring and reading the settings count too.
  const std::function<void()> calls[] = {
      [] { SetTextStyle(SmallFont, HorizDir, 6); },
      [] { SetTextJustify(CenterText, CenterText); },
      [] { OutText("Sound ON."); },
      [] { OutTextXY(1, 2, "Sound ON."); },
      [] { TextWidth("Sound ON."); },
      [] { TextHeight("Sound ON."); },
      [&ts] { GetTextSettings(ts); },
  };
  for (const auto& call : calls) {
    const long long before = backend.graphics_ops;
    call();
    EXPECT_EQ(backend.graphics_ops, before + 1);
  }
  // The last call filled ts, so these also show that drawing and measuring left the first two
  // calls' settings alone.
  EXPECT_EQ(ts.Font, SmallFont);
  EXPECT_EQ(ts.CharSize, 6);
  EXPECT_EQ(ts.Horiz, CenterText);
  EXPECT_EQ(ts.Vert, CenterText);
}

// Unknown values and extreme sizes are treated differently. A font that does not exist cancels the
// whole call, so size 3 is not taken over either, while a size out of range is moved to the
// nearest limit: 0 becomes 1 and 99 becomes 10.
TEST_F(TextTest, SettingsAreKeptInRange) {
  TextSettingsType ts{};
  SetTextStyle(SansSerifFont, HorizDir, 2);
  SetTextStyle(7, HorizDir, 3);  // no such font: nothing changes
  SetTextJustify(3, CenterText);
  GetTextSettings(ts);
  EXPECT_EQ(ts.Font, SansSerifFont);
  EXPECT_EQ(ts.CharSize, 2);
  EXPECT_EQ(ts.Horiz, LeftText);
  SetTextStyle(SmallFont, HorizDir, 0);
  GetTextSettings(ts);
  EXPECT_EQ(ts.CharSize, 1);
  SetTextStyle(SmallFont, HorizDir, 99);
  GetTextSettings(ts);
  EXPECT_EQ(ts.CharSize, 10);
}

}  // namespace
