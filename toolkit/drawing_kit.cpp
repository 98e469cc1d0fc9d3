// The pictures' drawing kit: text in the row markup (parsed and measured by
// toolkit/row_markup.h), charts, shapes and numbers, drawn with the graphics
// library.
#include "toolkit/drawing_kit.h"

#include <algorithm>
#include <cstdio>
#include <numbers>

#include "toolkit/row_markup.h"

namespace drawing_kit {

int Round(double value) { return static_cast<int>(std::lround(value)); }

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string Scientific(double value, int digits) {
  const int exponent = static_cast<int>(std::floor(std::log10(value)));
  const std::string mantissa = Fixed(value / std::pow(10.0, exponent), digits - 1);
  if (exponent == 0) return mantissa;
  return mantissa + "×10^{" + std::to_string(exponent) + "}";
}

// ---- Text -----------------------------------------------------------------------

namespace {
// The small font's sizes: the label's own, and its raised and lowered runs'.
constexpr int kLabelSize = 5, kShiftedSize = 4;

int Placed(int x, int width, int justify) {
  return justify == CenterText ? x - width / 2 : justify == RightText ? x - width : x;
}
}  // namespace

int LabelWidth(std::string_view text) {
  int width = 0;
  for (const TextRun& run : ParseRowMarkup(text)) {
    SetTextStyle(SmallFont, HorizDir, run.shift == RunShift::Base ? kLabelSize : kShiftedSize);
    width += TextWidth(run.text);
  }
  return width;
}

namespace {
std::vector<HeldText>* held = nullptr;  // where texts go while a LabelHold lives

void DrawLabel(int x, int y, std::string_view text, int colour, int justify) {
  SetColor(colour);
  SetTextJustify(LeftText, CenterText);
  int left = Placed(x, LabelWidth(text), justify);
  for (const TextRun& run : ParseRowMarkup(text)) {
    SetTextStyle(SmallFont, HorizDir, run.shift == RunShift::Base ? kLabelSize : kShiftedSize);
    const int dy = run.shift == RunShift::Raised ? -5 : run.shift == RunShift::Lowered ? 4 : 0;
    OutTextXY(left, y + dy, run.text);
    left += TextWidth(run.text);
  }
}

int DrawCaption(int x, int y, std::string_view text, int colour, int justify, bool bold) {
  const RowKind kind = bold ? RowKind::Bold : RowKind::Text;
  return DrawMarkup(text, kind, Placed(x, MarkupWidth(text, kind), justify), y, colour);
}

// Notes the text if a hold is on; true if it did. A text set again where one
// was (an animation's status line) takes the earlier one's place.
bool Held(const HeldText& text) {
  if (held == nullptr) return false;
  for (HeldText& earlier : *held) {
    if (earlier.x == text.x && earlier.y == text.y && earlier.justify == text.justify &&
        earlier.caption == text.caption) {
      earlier = text;
      return true;
    }
  }
  held->push_back(text);
  return true;
}
}  // namespace

void Label(int x, int y, std::string_view text, int colour, int justify) {
  if (!Held({x, y, std::string(text), colour, justify, false, false, false}))
    DrawLabel(x, y, text, colour, justify);
}

void LabelLines(int x, int y, int step, int colour, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) {
    Label(x, y, line, colour);
    y += step;
  }
}

void LabelOn(int x, int y, std::string_view text, int colour, int justify) {
  if (!Held({x, y, std::string(text), colour, justify, false, false, true}))
    DrawLabel(x, y, text, colour, justify);
}

int CaptionWidth(std::string_view text) { return MarkupWidth(text, RowKind::Text); }

int Caption(int x, int y, std::string_view text, int colour, int justify, bool bold) {
  if (Held({x, y, std::string(text), colour, justify, true, bold, false})) {
    const int width = MarkupWidth(text, bold ? RowKind::Bold : RowKind::Text);
    return Placed(x, width, justify) + width;
  }
  return DrawCaption(x, y, text, colour, justify, bold);
}

int CaptionOn(int x, int y, std::string_view text, int colour, int justify) {
  if (Held({x, y, std::string(text), colour, justify, true, false, true})) {
    return Placed(x, CaptionWidth(text), justify) + CaptionWidth(text);
  }
  return DrawCaption(x, y, text, colour, justify, false);
}

LabelHold::LabelHold() { held = &texts_; }
LabelHold::~LabelHold() { held = nullptr; }

void DrawHeld(const HeldText& t) {
  if (t.caption)
    DrawCaption(t.x, t.y, t.text, t.colour, t.justify, t.bold);
  else
    DrawLabel(t.x, t.y, t.text, t.colour, t.justify);
}

// ---- Charts ---------------------------------------------------------------------

void AxisLines(const Chart& c) {
  SetColor(kInk);
  SetLineStyle(SolidLn, 0, NormWidth);
  Line(c.left, c.bottom, c.left + c.width, c.bottom);
  Line(c.left, c.bottom, c.left, c.bottom - c.height);
}

void TickX(const Chart& c, double x, std::string_view text) {
  SetColor(kInk);
  Line(c.X(x), c.bottom, c.X(x), c.bottom + 4);
  Label(c.X(x), c.bottom + 12, text, kInk, CenterText);
}

void TickY(const Chart& c, double y, std::string_view text) {
  SetColor(kInk);
  Line(c.left - 4, c.Y(y), c.left, c.Y(y));
  Label(c.left - 7, c.Y(y), text, kInk, RightText);
}

void TicksX(const Chart& c, double step, int decimals) {
  if (step <= 0) return;
  for (double v = c.x0; v <= c.x1 + 1e-9; v += step) TickX(c, v, Fixed(v, decimals));
}

void TicksY(const Chart& c, double step, int decimals) {
  if (step <= 0) return;
  for (double v = c.y0; v <= c.y1 + 1e-9; v += step) TickY(c, v, Fixed(v, decimals));
}

void Axes(const Chart& c, std::string_view x_name, std::string_view y_name) {
  AxisLines(c);
  Label(c.left + c.width / 2, c.bottom + 26, x_name, kInk, CenterText);
  Label(c.left - 10, c.bottom - c.height - 18, y_name, kInk);
}

void Axes(const Chart& c, double x_step, int x_decimals, double y_step, int y_decimals,
          std::string_view x_name, std::string_view y_name) {
  Axes(c, x_name, y_name);
  TicksX(c, x_step, x_decimals);
  TicksY(c, y_step, y_decimals);
}

// ---- Shapes ---------------------------------------------------------------------

void Disc(int x, int y, int radius, int colour) {
  SetColor(colour);
  for (int dy = -radius; dy <= radius; ++dy) {
    const int half = Round(std::sqrt(static_cast<double>(radius * radius - dy * dy)));
    Line(x - half, y + dy, x + half, y + dy);
  }
}

void Arc(int cx, int cy, int from_degrees, int to_degrees, int radius) {
  for (int deg = from_degrees; deg <= to_degrees; ++deg) {
    const double t = deg * std::numbers::pi / 180.0;
    const int x = cx + Round(radius * std::cos(t)), y = cy - Round(radius * std::sin(t));
    if (deg == from_degrees)
      MoveTo(x, y);
    else
      LineTo(x, y);
  }
}

void DashedLine(int x1, int y1, int x2, int y2, int colour, int dash, int period) {
  SetColor(colour);
  const double length = std::hypot(x2 - x1, y2 - y1);
  for (double s = 0; s < length; s += period) {
    const double e = std::min(s + dash, length);
    Line(Round(x1 + (x2 - x1) * s / length), Round(y1 + (y2 - y1) * s / length),
         Round(x1 + (x2 - x1) * e / length), Round(y1 + (y2 - y1) * e / length));
  }
}

void Arrow(int x1, int y1, int x2, int y2, int colour) {
  SetColor(colour);
  Line(x1, y1, x2, y2);
  const double angle = std::atan2(y2 - y1, x2 - x1);
  for (const double side : {-0.45, 0.45}) {
    Line(x2, y2, x2 - Round(8 * std::cos(angle + side)), y2 - Round(8 * std::sin(angle + side)));
  }
}

void Arrowhead(int x, int y, double dx, double dy) {
  const double length = std::hypot(dx, dy);
  const double ux = dx / length, uy = dy / length;
  for (double side : {-1.0, 1.0}) {
    Line(x, y, Round(x - 8 * ux + 4 * side * uy), Round(y - 8 * uy - 4 * side * ux));
  }
}

void WavyArrow(int x1, int y1, int x2, int y2, double period, int colour, int head) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
  SetColor(colour);
  MoveTo(x1, y1);
  for (int s = 1; s <= Round(length) - 6; ++s) {
    const double off = 4 * std::sin(2 * std::numbers::pi * s / period);
    LineTo(Round(x1 + ux * s - uy * off), Round(y1 + uy * s + ux * off));
  }
  Arrow(Round(x2 - ux * head), Round(y2 - uy * head), x2, y2, colour);
}

void WavyLine(int x1, int y1, int x2, int y2, int colour) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
  const int waves = std::max(2, Round(length / 16));
  SetColor(colour);
  MoveTo(x1, y1);
  for (int s = 1; s <= Round(length); ++s) {
    const double off = 4 * std::sin(2 * std::numbers::pi * waves * s / length);
    LineTo(Round(x1 + ux * s - uy * off), Round(y1 + uy * s + ux * off));
  }
}

}  // namespace drawing_kit
