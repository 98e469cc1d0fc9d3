// SPDX-License-Identifier: GPL-2.0-or-later
// The relation signs and the product dot of the small and sans-serif fonts, and
// the topic pages' signs: every code the row markup turns them into has a glyph.
// Uses the null backend and reads the framebuffer back.
#include <climits>
#include <set>
#include <string>

#include "null_backend.h"
#include "platform/graph.h"
#include "shell/topic_page.h"

namespace {

using Ink = std::set<std::pair<int, int>>;  // (x, y) of the lit pixels

class SymbolTest : public NullBackendTest {
 protected:
  Ink Draw(int font, int size, std::string_view text) {
    platform::Screen().pixels.fill(0);
    SetColor(15);
    SetTextStyle(font, HorizDir, size);
    SetTextJustify(LeftText, BottomText);
    OutTextXY(100, 200, text);
    Ink ink;
    for (int y = 0; y < platform::kScreenHeight; ++y)
      for (int x = 0; x < platform::kScreenWidth; ++x)
        if (Pixel(x, y) != 0) ink.insert({x, y});
    return ink;
  }
};

struct Extent {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
};

Extent Of(const Ink& ink) {
  Extent e;
  for (auto [x, y] : ink) {
    e = {std::min(e.left, x), std::min(e.top, y), std::max(e.right, x), std::max(e.bottom, y)};
  }
  return e;
}

// Columns lit in row y.
std::set<int> Row(const Ink& ink, int y) {
  std::set<int> xs;
  for (auto [x, py] : ink)
    if (py == y) xs.insert(x);
  return xs;
}

constexpr int kSymbolFonts[] = {SmallFont, SansSerifFont};

TEST_F(SymbolTest, RelationSignsHaveTheirShapes) {
  for (int font : kSymbolFonts) {
    for (int size : {1, 6}) {
      SCOPED_TRACE(std::to_string(font) + " size " + std::to_string(size));
      // Greater/less-or-equal: a chevron over a bar as wide as the sign. The chevron
      // starts at the top on the side it opens to.
      for (auto [code, opens_right] : {std::pair{"\x1D", false}, std::pair{"\x1C", true}}) {
        const Ink ink = Draw(font, size, code);
        const Extent e = Of(ink);
        const std::set<int> bottom = Row(ink, e.bottom), top = Row(ink, e.top);
        EXPECT_GE(static_cast<int>(bottom.size()), (e.right - e.left) * 3 / 4) << code[0];
        const int top_x = opens_right ? *top.rbegin() : *top.begin();
        EXPECT_NEAR(top_x, opens_right ? e.right : e.left, 1) << int{code[0]};
      }
      // Not-equal: the equals sign with a stroke through it.
      const Ink equals = Draw(font, size, "="), not_equal = Draw(font, size, "\x1E");
      for (const auto& p : equals) EXPECT_TRUE(not_equal.count(p)) << p.first << "," << p.second;
      EXPECT_LT(Of(not_equal).top, Of(equals).top);
      EXPECT_GT(Of(not_equal).bottom, Of(equals).bottom);
      // Proportional-to: open on the right, its two ends apart.
      const Ink prop = Draw(font, size, "\x1F");
      const Extent pe = Of(prop);
      EXPECT_FALSE(prop.count({pe.right, (pe.top + pe.bottom) / 2}));
    }
  }
}

TEST_F(SymbolTest, ProductDotSitsAtTheMinusSignsHeight) {
  for (int font : kSymbolFonts) {
    SetTextStyle(font, HorizDir, 6);
    const Extent minus = Of(Draw(font, 6, "-")), dot = Of(Draw(font, 6, "\xF9"));
    const Extent baseline_dot = Of(Draw(font, 6, "\xFA"));
    EXPECT_LE(dot.top, minus.bottom) << font;
    EXPECT_GE(dot.bottom, minus.top) << font;
    EXPECT_LE(dot.right - dot.left, 4) << font;
    EXPECT_EQ(dot.right - dot.left, baseline_dot.right - baseline_dot.left) << font;
    EXPECT_EQ(baseline_dot.bottom, 200) << font;  // the Wien's law dot stays on the baseline
  }
}

// A sign the markup does not know would leave its UTF-8 bytes in the runs, and
// those codes have no glyphs: the test names the row.
TEST_F(SymbolTest, EverySignOfTheTopicPagesHasAGlyph) {
  std::set<unsigned char> codes;
  for (int i = 0; i < kTopicCount; ++i) {
    const TopicPage& page = TopicPageFor(static_cast<Topic>(i));
    for (const TopicRow& row : page.rows) {
      for (const TextRun& run : ParseRowMarkup(row.text)) {
        for (char c : run.text) {
          const auto code = static_cast<unsigned char>(c);
          if (code >= 32 && code < 127) continue;
          codes.insert(code);
          for (int font : kSymbolFonts) {
            SetTextStyle(font, HorizDir, 4);
            EXPECT_GT(TextWidth(std::string(1, c)), 0)
                << font << " code " << int{code} << " in \"" << row.text << "\"";
          }
        }
      }
    }
  }
  for (unsigned char code : codes)
    for (int font : kSymbolFonts)
      EXPECT_FALSE(Draw(font, 4, std::string(1, static_cast<char>(code))).empty()) << int{code};
  EXPECT_TRUE(codes.count(0xF9));  // the pages write products with the raised dot
}

}  // namespace
