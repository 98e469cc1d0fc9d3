// SPDX-License-Identifier: GPL-2.0-or-later
// Text in the graphics library: the 8 x 8 bitmap font and the three stroke fonts,
// their sizes, justification and measuring, and the text log of scripted runs.
// Relies on the generated font tables (platform/fonts) and the clipped pixel and
// line primitives of raster.h.
//
// Vertical placement. Every font has a text box TextHeight rows high. The bitmap
// font's box is its character cell (8s x 8s). A stroke font's box is the rows its
// capitals fill, from their top down to the baseline; descenders hang below it.
// Bottom justification puts the box's last row on y, top its first row, centre
// its middle (the first row at y - TextHeight div 2).
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/fonts/font_tables.h"
#include "platform/framebuffer.h"
#include "platform/graph.h"
#include "platform/raster.h"
#include "platform/trace.h"

namespace {

using platform::fonts::StrokeFont;
namespace raster = platform::raster;

constexpr int kFonts = 4;
constexpr int kSizes = 10;
constexpr int kScreenW = 640, kScreenH = 480;

// Sizes 1..10 scale a stroke design by these fractions (size 4 is the design itself).
constexpr int kScaleNum[kSizes] = {3, 2, 3, 1, 4, 5, 2, 3, 4, 5};
constexpr int kScaleDen[kSizes] = {5, 3, 4, 1, 3, 3, 1, 1, 1, 1};

const StrokeFont* StrokeFontOf(int font) {
  switch (font) {
    case TriplexFont:
      return &platform::fonts::kTriplexFont;
    case SmallFont:
      return &platform::fonts::kSmallFont;
    case SansSerifFont:
      return &platform::fonts::kSansSerifFont;
    default:
      return nullptr;
  }
}

struct Segment {
  int x1, y1, x2, y2;
};

// A glyph scaled to one size: segments relative to the pen position on the
// baseline, and the ink's bounding box for skipping glyphs off the screen.
struct ScaledGlyph {
  int first = 0, count = 0;
  int left = 0, top = 0, right = -1, bottom = -1;
};

struct ScaledFont {
  const StrokeFont* font = nullptr;
  double unit = 0;  // pixels per design unit
  int height = 0;   // TextHeight
  std::array<ScaledGlyph, 256> glyphs{};
  std::vector<Segment> segments;
};

int Px(double units, double unit) { return static_cast<int>(std::lround(units * unit)); }

void AddSegment(ScaledFont& sf, ScaledGlyph& g, const Segment& s) {
  sf.segments.push_back(s);
  ++g.count;
  g.left = std::min({g.left, s.x1, s.x2});
  g.right = std::max({g.right, s.x1, s.x2});
  g.top = std::min({g.top, s.y1, s.y2});
  g.bottom = std::max({g.bottom, s.y1, s.y2});
}

void ScaleGlyph(ScaledFont& sf, int code) {
  const platform::fonts::StrokeGlyph& src = sf.font->glyphs[code];
  ScaledGlyph& g = sf.glyphs[code];
  g = ScaledGlyph{static_cast<int>(sf.segments.size()), 0, INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  bool have_prev = false;
  int px = 0, py = 0;
  int stroke_points = 0;
  for (int i = 0; i <= src.count; ++i) {
    bool end = i == src.count;
    const platform::fonts::StrokePoint& p = sf.font->points[src.first + (end ? 0 : i)];
    if (end || p.x == platform::fonts::kPenUp) {
      // A stroke of a single point is a dot.
      if (stroke_points == 1) AddSegment(sf, g, {px, py, px, py});
      have_prev = false;
      stroke_points = 0;
      continue;
    }
    int x = Px(p.x - src.left, sf.unit), y = Px(p.y, sf.unit);
    if (have_prev) AddSegment(sf, g, {px, py, x, y});
    px = x;
    py = y;
    have_prev = true;
    ++stroke_points;
  }
  if (g.count == 0) g = ScaledGlyph{g.first, 0, 0, 0, -1, -1};
}

const ScaledFont& Scaled(int font, int size) {
  static std::array<ScaledFont, kFonts * kSizes> cache;
  ScaledFont& sf = cache[font * kSizes + size - 1];
  if (sf.font == nullptr) {
    sf.font = StrokeFontOf(font);
    sf.unit = sf.font->unit * kScaleNum[size - 1] / kScaleDen[size - 1];
    sf.height =
        Px(sf.font->cap_height, sf.unit) + 1;  // rows from the capitals' top to the baseline
    for (int code = 0; code < 256; ++code) ScaleGlyph(sf, code);
  }
  return sf;
}

uint8_t Code(char c) { return static_cast<uint8_t>(c); }

long long AdvanceUnits(const StrokeFont& font, std::string_view text) {
  long long units = 0;
  for (char c : text) units += font.glyphs[Code(c)].advance;
  return units;
}

int Width(std::string_view text) {
  const TextSettingsType& ts = raster::State().text;
  if (ts.Font == DefaultFont) {
    long long w = 8LL * ts.CharSize * static_cast<long long>(text.size());
    return static_cast<int>(std::min<long long>(w, INT_MAX));
  }
  const ScaledFont& sf = Scaled(ts.Font, ts.CharSize);
  double w = static_cast<double>(AdvanceUnits(*sf.font, text)) * sf.unit;
  return static_cast<int>(std::min<double>(static_cast<double>(std::lround(w)), INT_MAX));
}

int Height() {
  const TextSettingsType& ts = raster::State().text;
  if (ts.Font == DefaultFont) return 8 * ts.CharSize;
  return Scaled(ts.Font, ts.CharSize).height;
}

// The first row of the text box for a text drawn at y.
long long BoxTop(long long y, int height, int vert) {
  switch (vert) {
    case TopText:
      return y;
    case CenterText:
      return y - height / 2;
    default:
      return y - height + 1;
  }
}

long long LeftEdge(long long x, int width, int horiz) {
  switch (horiz) {
    case CenterText:
      return x - width / 2;
    case RightText:
      return x - width;
    default:
      return x;
  }
}

bool OffScreen(long long x1, long long y1, long long x2, long long y2) {
  return x2 < 0 || y2 < 0 || x1 >= kScreenW || y1 >= kScreenH;
}

// A glyph of size 1 wholly on the screen: each row written as one word, its
// set bits taking the colour. True when a pixel changed.
bool PutGlyph(uint8_t* at, const uint8_t* rows, uint64_t ink) {
  uint64_t changed = 0;
  for (int r = 0; r < 8; ++r, at += kScreenW) {
    const uint64_t mask = raster::kRowMasks[rows[r]];
    uint64_t old;
    std::memcpy(&old, at, 8);
    const uint64_t now = (old & ~mask) | (ink & mask);
    std::memcpy(at, &now, 8);
    changed |= old ^ now;
  }
  return changed != 0;
}

// Any size, any place: pixel by pixel, clipped. True when a pixel changed.
bool PutGlyphClipped(long long left, long long top, const uint8_t* rows, int size, uint8_t color) {
  uint8_t* pixels = platform::Screen().pixels.data();
  bool changed = false;
  for (int r = 0; r < 8; ++r) {
    for (int dy = 0; dy < size; ++dy) {
      const long long y = top + r * size + dy;
      if (y < 0 || y >= kScreenH) continue;
      for (int b = 0; b < 8; ++b) {
        if (!(rows[r] & (0x80 >> b))) continue;
        for (int dx = 0; dx < size; ++dx) {
          const long long x = left + b * size + dx;
          if (x < 0 || x >= kScreenW) continue;
          uint8_t& p = pixels[y * kScreenW + x];
          changed |= p != color;
          p = color;
        }
      }
    }
  }
  return changed;
}

void DrawBitmapText(long long left, long long top, std::string_view text, int size, int color) {
  const long long cell = 8LL * size;
  if (top >= kScreenH || top + cell <= 0) return;
  const uint8_t ink = static_cast<uint8_t>(color & 15);
  const bool rows_inside = size == 1 && top >= 0 && top + 8 <= kScreenH;
  uint8_t* row = platform::Screen().pixels.data() + (rows_inside ? top * kScreenW : 0);
  long long x = left, first = -1, last = -1;
  bool changed = false;
  for (char c : text) {
    if (x >= kScreenW) break;
    if (x + cell > 0) {
      const uint8_t* rows = platform::fonts::kBitmapFont8x8[Code(c)];
      if (rows_inside && x >= 0 && x + 8 <= kScreenW)
        changed |= PutGlyph(row + x, rows, raster::EveryByte(ink));
      else
        changed |= PutGlyphClipped(x, top, rows, size, ink);
      if (first < 0) first = x;
      last = x + cell - 1;
    }
    x += cell;
  }
  if (changed) raster::MarkChanged(first, top, last, top + cell - 1);
}

void DrawStrokeText(const ScaledFont& sf, long long left, long long baseline, std::string_view text,
                    int color) {
  long long pen_units = 0;
  bool touched = false;
  long long x1 = LLONG_MAX, y1 = LLONG_MAX, x2 = LLONG_MIN, y2 = LLONG_MIN;  // the ink drawn
  for (char c : text) {
    const ScaledGlyph& g = sf.glyphs[Code(c)];
    long long gx = left + Px(static_cast<double>(pen_units), sf.unit);
    pen_units += sf.font->glyphs[Code(c)].advance;
    if (g.count == 0 || OffScreen(gx + g.left, baseline + g.top, gx + g.right, baseline + g.bottom))
      continue;
    // On screen, so the glyph's coordinates are near it and fit an int.
    int ox = static_cast<int>(gx), oy = static_cast<int>(baseline);
    for (int i = g.first; i < g.first + g.count; ++i) {
      const Segment& s = sf.segments[i];
      touched |= raster::StrokeLine(ox + s.x1, oy + s.y1, ox + s.x2, oy + s.y2, color);
    }
    x1 = std::min(x1, gx + g.left);
    y1 = std::min(y1, baseline + g.top);
    x2 = std::max(x2, gx + g.right);
    y2 = std::max(y2, baseline + g.bottom);
  }
  if (touched) raster::MarkChanged(x1, y1, x2, y2);
}

void LogDraw(int x, int y, std::string_view text) {
  std::FILE* log = platform::Traces().text;
  if (log == nullptr) return;
  const raster::GraphState& st = raster::State();
  const TextSettingsType& ts = st.text;
  platform::TraceLine(log, std::to_string(x) + " " + std::to_string(y) + " " +
                               std::to_string(ts.Font) + " " + std::to_string(ts.CharSize) + " " +
                               std::to_string(ts.Horiz) + " " + std::to_string(ts.Vert) + " " +
                               std::to_string(st.color) + " " + platform::EscapeBytes(text));
}

void Draw(int x, int y, std::string_view text) {
  LogDraw(x, y, text);
  const raster::GraphState& st = raster::State();
  const TextSettingsType& ts = st.text;
  const int width = Width(text), height = Height();
  const long long left = LeftEdge(x, width, ts.Horiz);
  const long long top = BoxTop(y, height, ts.Vert);
  if (ts.Font == DefaultFont) {
    DrawBitmapText(left, top, text, ts.CharSize, st.color);
  } else {
    DrawStrokeText(Scaled(ts.Font, ts.CharSize), left, top + height - 1, text, st.color);
  }
}

}  // namespace

void SetTextStyle(int font, int /*direction: text is always horizontal*/, int char_size) {
  raster::CountOp();
  // An unknown font keeps the one in use rather than leave nothing to draw with.
  if (font < DefaultFont || font > SansSerifFont) return;
  TextSettingsType& ts = raster::State().text;
  ts.Font = font;
  ts.Direction = HorizDir;
  ts.CharSize = std::clamp(char_size, 1, kSizes);
}

void SetTextJustify(int horiz, int vert) {
  raster::CountOp();
  if (horiz < LeftText || horiz > RightText || vert < BottomText || vert > TopText) return;
  TextSettingsType& ts = raster::State().text;
  ts.Horiz = horiz;
  ts.Vert = vert;
}

void OutText(std::string_view text) {
  raster::CountOp();
  raster::GraphState& st = raster::State();
  Draw(st.cp_x, st.cp_y, text);
  if (st.text.Horiz == LeftText) {
    long long x = static_cast<long long>(st.cp_x) + Width(text);
    st.cp_x = static_cast<int>(std::min<long long>(x, INT_MAX));
  }
}

void OutTextXY(int x, int y, std::string_view text) {
  raster::CountOp();
  Draw(x, y, text);
}

int TextWidth(std::string_view text) {
  raster::CountOp();
  return Width(text);
}

int TextHeight(std::string_view /*text: every string has its font's height*/) {
  raster::CountOp();
  return Height();
}

void GetTextSettings(TextSettingsType& settings) {
  raster::CountOp();
  settings = raster::State().text;
}
