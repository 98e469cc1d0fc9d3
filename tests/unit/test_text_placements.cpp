// SPDX-License-Identifier: GPL-2.0-or-later
// The font metrics against the courseware's fixed placements: raised figures,
// Greek letters and help-box arrows drawn at fixed coordinates must land in the
// blank runs of their strings, and rows, titles and status lines must fit their
// places. Texts are drawn as DrawStyledText draws them and the ink is read back.
#include <climits>
#include <string>
#include <vector>

#include "null_backend.h"
#include "platform/graph.h"

namespace {

struct Style {
  int font, size;
  bool bold;
};
constexpr Style kBody{SmallFont, 6, false}, kBodyBold{SmallFont, 6, true};
constexpr Style kSmall{SmallFont, 5, false}, kSmallBold{SmallFont, 5, true};
constexpr Style kFormula{SansSerifFont, 1, false}, kFormulaBold{SansSerifFont, 1, true};
constexpr Style kTitle{SansSerifFont, 2, false};

struct Span {
  int first, last;
};

// Inked columns of one piece of text.
using Columns = std::vector<bool>;

class PlacementTest : public NullBackendTest {
 protected:
  // Draws text left-justified and vertically centred on y (again one pixel to the
  // left when bold) on a clear screen.
  void DrawAlone(Style s, int x, int y, std::string_view text) {
    platform::Screen().pixels.fill(0);
    SetColor(15);
    SetTextStyle(s.font, HorizDir, s.size);
    SetTextJustify(LeftText, CenterText);
    OutTextXY(x, y, text);
    if (s.bold) OutTextXY(x - 1, y, text);
  }
  Columns Ink(Style s, int x, int y, std::string_view text) {
    DrawAlone(s, x, y, text);
    Columns cols(platform::kScreenWidth, false);
    for (int py = 0; py < platform::kScreenHeight; ++py)
      for (int px = 0; px < platform::kScreenWidth; ++px)
        if (Pixel(px, py) != 0) cols[px] = true;
    return cols;
  }
  Span Rows(Style s, int x, int y, std::string_view text) {
    DrawAlone(s, x, y, text);
    Span r{INT_MAX, INT_MIN};
    for (int py = 0; py < platform::kScreenHeight; ++py)
      for (int px = 0; px < platform::kScreenWidth; ++px)
        if (Pixel(px, py) != 0) r = {std::min(r.first, py), std::max(r.last, py)};
    return r;
  }
  int Width(Style s, std::string_view text) {
    SetTextStyle(s.font, HorizDir, s.size);
    return TextWidth(text);
  }
};

// The last run of inked columns: the last glyph of a string ending in "X Y".
Span LastRun(const Columns& c) {
  int x = static_cast<int>(c.size()) - 1;
  while (x >= 0 && !c[x]) --x;
  Span s{x, x};
  while (s.first > 0 && c[s.first - 1]) --s.first;
  return s;
}

// Columns shared by a and b, as "x1 x2 ..." for the failure message; "" when none.
std::string Shared(const Columns& a, const Columns& b) {
  std::string out;
  for (size_t x = 0; x < a.size(); ++x)
    if (a[x] && b[x]) out += std::to_string(x) + " ";
  return out;
}

Columns Range(int first, int last) {
  Columns c(platform::kScreenWidth, false);
  for (int x = std::max(first, 0); x <= std::min(last, platform::kScreenWidth - 1); ++x)
    c[x] = true;
  return c;
}

// Arrow glyphs of length 14 drawn 3 pixels thick: a vertical one at x reaches its
// head's 4 pixels and the line's width to each side; a horizontal one spans its length.
// Each keeps kClear blank columns to either side, so that no head runs into the
// comma or dash next to it.
constexpr int kClear = 3;
Columns VerticalArrow(int x) { return Range(x - 5 - kClear, x + 5 + kClear); }
Columns RightArrow(int x) { return Range(x - kClear, x + 14 + kClear); }
Columns LeftArrow(int x) { return Range(x - 14 - kClear, x + kClear); }

TEST_F(PlacementTest, MesonBarsStandOverTheirLetters) {
  struct Case {
    const char* text;
    int x, bar_first, bar_last;
  };
  for (Case c : {Case{"    =  u u", 110, 196, 208}, Case{"K   =  u s", 109, 196, 208},
                 Case{"    =  d d", 110, 196, 209}}) {
    Span last = LastRun(Ink(kBodyBold, c.x, 112, c.text));
    EXPECT_GE(last.first, c.bar_first) << c.text;
    EXPECT_LE(last.last, c.bar_last) << c.text;
    EXPECT_GE(last.last - last.first, 4) << c.text;  // the letter fills most of the bar
  }
  // The symbols and raised figures in front of the formulas.
  Columns pi_zero = Ink(kFormula, 110, 110, "\xa7  ");
  Columns ring = Ink(kSmallBold, 123, 109, "\xf8");
  Columns first = Ink(kBodyBold, 110, 112, "    =  u u");
  EXPECT_EQ(Shared(pi_zero, ring), "");
  EXPECT_EQ(Shared(pi_zero, first), "");
  EXPECT_EQ(Shared(ring, first), "");
  EXPECT_EQ(Shared(Ink(kSmallBold, 120, 131, "+"), Ink(kBodyBold, 109, 137, "K   =  u s")), "");
  EXPECT_EQ(Shared(Ink(kFormula, 110, 158, "\x9e  "), Ink(kBodyBold, 110, 160, "    =  d d")), "");
}

TEST_F(PlacementTest, HelpBoxArrowsFallInTheGapsOfTheirLines) {
  SetTextStyle(SmallFont, HorizDir, 6);
  // Navigation bar help: arrows measured from the line's left end.
  {
    const char* line = "Keys  ,  ,  ,   - to select button.";
    const int xl = 319 - TextWidth(line) / 2;
    Columns text = Ink(kBody, 319 - TextWidth(line) / 2, 200, line);
    for (const Columns& arrow : {VerticalArrow(xl + 50), LeftArrow(xl + 85),
                                 VerticalArrow(xl + 110), RightArrow(xl + 135)})
      EXPECT_EQ(Shared(text, arrow), "") << line;
  }
  // Menu help: arrows measured from the left end of another string centred at 319.
  struct Case {
    const char* line;
    const char* measured;
    Columns (*first)(int);
    int first_dx;
    Columns (*second)(int);
    int second_dx;
  };
  for (Case c :
       {Case{"Keys  ,   -  to select next menu item.", " - to select next menu item.",
             VerticalArrow, 5, RightArrow, 31},
        Case{"Keys  ,   - to select previous menu item.",
             "Keys      - to select previous menu item.", VerticalArrow, 50, LeftArrow, 89}}) {
    SetTextStyle(SmallFont, HorizDir, 6);
    const int base = 319 - TextWidth(c.measured) / 2;
    const int left = 319 - TextWidth(c.line) / 2;
    Columns text = Ink(kBody, left, 200, c.line);
    EXPECT_EQ(Shared(text, c.first(base + c.first_dx)), "") << c.line;
    EXPECT_EQ(Shared(text, c.second(base + c.second_dx)), "") << c.line;
  }
}

TEST_F(PlacementTest, RowsFitTheirPlaces) {
  // The longest menu item in triplex size 2, inside a 477-pixel item with margin.
  SetTextStyle(TriplexFont, HorizDir, 2);
  EXPECT_LE(TextWidth("1. ELECTROMAGNETIC WAVES & SPECTRA"), 477 - 2 * 12);
  // Body rows of some sixty characters from x 10..20 end on the screen.
  for (const char* row : {"Look closely for Wien's  Law as the peak shifts left and right.",
                          "Mesons are made of one quark plus one antiquark.  Examples:",
                          "everything around us radiates thermal energy as waves, whew!"})
    EXPECT_LE(20 + Width(kBody, row), 636) << row;
  // Page titles centred on y 25 keep their ink, descenders too, in y 13..37.
  for (const char* title : {"PHOTONS: Particle or Wave?", "Quantum jumps (gyp) [Q]"}) {
    Span rows = Rows(kTitle, 20, 25, title);
    EXPECT_GE(rows.first, 13) << title;
    EXPECT_LE(rows.last, 37) << title;
  }
}

TEST_F(PlacementTest, StatusLineFitsItsBand) {
  SetTextStyle(SmallFont, HorizDir, 5);
  const int y = 479 - TextHeight("I") / 2 - 1;
  for (const char* text : {"Sound ON. For help press <F1>.", "Sound OFF. For help press <F1>."}) {
    // Drawn 100 rows higher so that nothing is clipped, then moved down.
    platform::Screen().pixels.fill(0);
    SetTextStyle(SmallFont, HorizDir, 5);
    SetTextJustify(CenterText, CenterText);
    OutTextXY(319, y - 100, text);
    Span rows{INT_MAX, INT_MIN}, cols{INT_MAX, INT_MIN};
    for (int py = 0; py < platform::kScreenHeight; ++py)
      for (int px = 0; px < platform::kScreenWidth; ++px)
        if (Pixel(px, py) != 0) {
          rows = {std::min(rows.first, py + 100), std::max(rows.last, py + 100)};
          cols = {std::min(cols.first, px), std::max(cols.last, px)};
        }
    EXPECT_GE(rows.first, 467) << text;
    EXPECT_LE(rows.last, 479) << text;  // descenders too
    EXPECT_GT(cols.first, 0) << text;
    EXPECT_LT(cols.last, 639) << text;
  }
}

TEST_F(PlacementTest, WiensLawSymbolsFallInTheirBlanks) {
  // Explorer readouts: the lambda and "  =" in the blanks before the peak, the
  // subscript between them.
  for (const char* peak : {"  1115", "   966", "  1317"}) {
    Columns lambda = Ink(kFormulaBold, 200, 390, "\xa2  =");
    Columns line = Ink(kBodyBold, 200, 390, std::string("    ") + peak + " nm");
    Columns p = Ink(kSmallBold, 210, 397, "p");
    EXPECT_EQ(Shared(lambda, line), "") << peak;
    EXPECT_EQ(Shared(p, line), "") << peak;
    EXPECT_EQ(Shared(p, Ink(kFormulaBold, 200, 390, "\xa2")), "") << peak;
    EXPECT_EQ(Shared(p, Ink(kFormulaBold, 200 + Width(kFormula, "\xa2  "), 390, "=")), "") << peak;
  }
  // The explorer's formula title with its subscript.
  Columns title = Ink(kFormula, 20, 26, "WIEN'S  LAW:  \xa2  T =  .002898 m\xfaK");
  EXPECT_EQ(Shared(title, Ink(kSmall, 165, 33, "p")), "");
  // Introduction, legend and worked example: lambda, row and subscript apart.
  struct Case {
    Style lambda_style;
    int lx, ly;
    Style row_style;
    int rx, ry;
    const char* row;
    Style p_style;
    int px, py;
  };
  for (Case c : {Case{kFormulaBold, 32, 345, kBodyBold, 8, 346,
                      "      T  =  .002898 meters.Kelvins", kSmallBold, 44, 349},
                 Case{kFormula, 90, 386, kBody, 16, 388, "where      is the peak wavelength",
                      kSmall, 101, 392},
                 Case{kFormulaBold, 31, 64, kBodyBold, 12, 67, "      T  =  .002898 meters*Kelvins",
                      kBodyBold, 44, 69}}) {
    Columns lambda = Ink(c.lambda_style, c.lx, c.ly, "\xa2 ");
    Columns row = Ink(c.row_style, c.rx, c.ry, c.row);
    Columns p = Ink(c.p_style, c.px, c.py, "p");
    EXPECT_EQ(Shared(lambda, row), "") << c.row;
    EXPECT_EQ(Shared(lambda, p), "") << c.row;
    EXPECT_EQ(Shared(p, row), "") << c.row;
  }
  // Solution rows begin with the lambda; the subscript at x 104 comes before the rest.
  for (const char* row : {"\xa2    T  = .002898 m.K", "\xa2    *  2600  =  .002898",
                          "\xa2    =  0.0000011146  meters = 1114.6  nanometers."})
    EXPECT_EQ(Shared(Ink(kFormulaBold, 92, 165, row), Ink(kSmallBold, 104, 169, "p")), "") << row;
}

TEST_F(PlacementTest, FissionMassNumbersFallInTheirBlanks) {
  struct Figure {
    const char* text;
    int x, y;
  };
  struct Case {
    const char* row;
    int x, y;
    std::vector<Figure> figures;
  };
  const std::vector<Case> cases = {
      {"n (slow) +   U ->    U  ->  X + Y + neutrons + energy",
       70,
       122,
       {{"235", 169, 117}, {"236", 247, 117}, {"1", 62, 119}}},
      {"n (slow) +   U ->    U  ->   Ba +   Kr + 3  n + energy",
       70,
       184,
       {{"235", 169, 178},
        {"236", 245, 178},
        {"141", 325, 178},
        {"92", 400, 178},
        {"1", 490, 181},
        {"1", 61, 182}}},
      {"n +   U   ->    U  (half-life  23.5 minutes)",
       30,
       120,
       {{"1", 20, 116}, {"238", 63, 114}, {"239", 159, 116}}},
      {"      U   ->    Np + e  + neutrino ( half-life 2.35 days)",
       30,
       140,
       {{"239", 63, 136}, {"239", 160, 136}, {"-", 250, 137}}},
      {"      Np  ->    Pu + e  + neutrino ( half-life 24,400 years)",
       30,
       160,
       {{"239", 63, 156}, {"239", 160, 156}, {"-", 250, 157}}},
  };
  for (const Case& c : cases) {
    Columns row = Ink(kBodyBold, c.x, c.y, c.row);
    for (const Figure& f : c.figures)
      EXPECT_EQ(Shared(row, Ink(kSmallBold, f.x, f.y, f.text)), "") << c.row << " / " << f.text;
  }
}

}  // namespace
