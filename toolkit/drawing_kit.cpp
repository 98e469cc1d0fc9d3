// SPDX-License-Identifier: GPL-2.0-or-later
// The pictures' drawing kit: text in the row markup (parsed and measured by
// toolkit/row_markup.h), charts, shapes and numbers, drawn with the graphics
// library.
#include "toolkit/drawing_kit.h"

#include <algorithm>
#include <cstdio>
#include <numbers>

#include "toolkit/row_markup.h"

namespace drawing_kit {

// Turns values into text and draws labels, charts and line shapes through the graphics library.
// Labels and captions pass through Held, which notes them while a LabelHold lives and otherwise
// lets them be drawn at once; DrawHeld skips that check and draws a noted text later. Ticks are
// built from Fixed and Label, so they are held too, while their lines are still drawn. Functions
// leave the colour, line style, text style and pen position as they last set them, and Arc,
// Arrowhead and Wave draw in whatever colour is current.
int Round(double value) { return static_cast<int>(std::lround(value)); }

// The sign goes only if nothing but zeros and the point follow it: -0.004 to two decimals prints
// as "-0.00" and becomes "0.00", while "-0.01" keeps its sign.
std::string Fixed(double value, int decimals) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string out = text;
  if (out[0] == '-' && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
  return out;
}

std::string Scientific(double value, int digits) {
  // Zero has no power of ten (nor has a value that is not finite).
  if (value == 0 || !std::isfinite(value)) return Fixed(value, digits - 1);
  const double size = std::abs(value);
  // floor, not truncation, keeps the mantissa at 1 or more for small values: 0.05 has a logarithm
  // near -1.3, giving exponent -2 and mantissa 5.
  int exponent = static_cast<int>(std::floor(std::log10(size)));
  // A mantissa that rounds up to 10 (9.996 to three figures) moves up a power.
  const double figures = std::pow(10.0, digits - 1);
  // With 9.996 and three digits, 999.6 rounds to 1000, so the exponent becomes 1 and the result is
  // "1.00×10^{1}" rather than "10.00".
  if (std::round(size / std::pow(10.0, exponent) * figures) >= 10 * figures) ++exponent;
  std::string mantissa = Fixed(value / std::pow(10.0, exponent), digits - 1);
  if (exponent == 0) return mantissa;
  return mantissa + "×10^{" + std::to_string(exponent) + "}";
}

// Compares the printed texts, not the numbers: 2.996 and 3 from one decimal up both read 3.0, then
// 3.00, and part at three. `most` itself needs no test, being the answer either way.
int DecimalsToTellApart(double a, double b, int fewest, int most) {
  for (int decimals = fewest; decimals < most; ++decimals) {
    if (Fixed(a, decimals) != Fixed(b, decimals)) return decimals;
  }
  return most;
}

// ---- Text -----------------------------------------------------------------------

namespace {
// The small font's sizes for a label and a fine one: the text's own, its
// raised and lowered runs', and how far those sit off the centre line.
struct LabelSize {
  int base, shifted, raise, lower;
};
constexpr LabelSize kLabel{5, 4, 5, 4}, kFine{4, 3, 4, 3};

// Gives the left edge of a text; a justify other than centre or right counts as left. Centred on
// 100, a width of 31 starts at 85.
int Placed(int x, int width, int justify) {
  return justify == CenterText ? x - width / 2 : justify == RightText ? x - width : x;
}
}  // namespace

namespace {
// Each run is measured in the size it will be drawn in, so the style is set before TextWidth. The
// last run's style stays set afterwards.
int SizedWidth(std::string_view text, const LabelSize& size) {
  int width = 0;
  for (const TextRun& run : ParseRowMarkup(text)) {
    SetTextStyle(SmallFont, HorizDir, run.shift == RunShift::Base ? size.base : size.shifted);
    width += TextWidth(run.text);
  }
  return width;
}
}  // namespace

int LabelWidth(std::string_view text) { return SizedWidth(text, kLabel); }
int FineLabelWidth(std::string_view text) { return SizedWidth(text, kFine); }

namespace {
std::vector<HeldText>* held = nullptr;  // where texts go while a LabelHold lives

void DrawLabel(int x, int y, std::string_view text, int colour, int justify,
               const LabelSize& size = kLabel) {
  SetColor(colour);
  // The library always justifies left here, because the runs are drawn one after another; the
  // caller's justify is already worked into `left`.
  SetTextJustify(LeftText, CenterText);
  int left = Placed(x, SizedWidth(text, size), justify);
  for (const TextRun& run : ParseRowMarkup(text)) {
    SetTextStyle(SmallFont, HorizDir, run.shift == RunShift::Base ? size.base : size.shifted);
    // Screen y grows downwards, so a raised run takes a negative offset.
    const int dy = run.shift == RunShift::Raised    ? -size.raise
                   : run.shift == RunShift::Lowered ? size.lower
                                                    : 0;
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
  // The match ignores text, colour and size, so a fine label replaces a plain one at the same
  // place and justify. Overwriting in place keeps the list's order.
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

void FineLabel(int x, int y, std::string_view text, int colour, int justify) {
  HeldText held_text{x, y, std::string(text), colour, justify, false, false, false};
  held_text.fine = true;
  if (!Held(held_text)) DrawLabel(x, y, text, colour, justify, kFine);
}

void LabelLines(int x, int y, int step, int colour, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) {
    Label(x, y, line, colour);
    y += step;
  }
}

// Drawn exactly as Label draws; only the `on` flag of the held text tells them apart.
void LabelOn(int x, int y, std::string_view text, int colour, int justify) {
  if (!Held({x, y, std::string(text), colour, justify, false, false, true}))
    DrawLabel(x, y, text, colour, justify);
}

int CaptionWidth(std::string_view text) { return MarkupWidth(text, RowKind::Text); }

int Caption(int x, int y, std::string_view text, int colour, int justify, bool bold) {
  // A held caption still has to return its right end, so it is worked out from the measured width
  // without drawing.
  if (Held({x, y, std::string(text), colour, justify, true, bold, false})) {
    const int width = MarkupWidth(text, bold ? RowKind::Bold : RowKind::Text);
    return Placed(x, width, justify) + width;
  }
  return DrawCaption(x, y, text, colour, justify, bold);
}

// Holds must not overlap: there is one pointer, a second hold would take it over, and the end of
// either clears it.
LabelHold::LabelHold() { held = &texts_; }
LabelHold::~LabelHold() { held = nullptr; }

void DrawHeld(const HeldText& t) {
  if (t.caption)
    DrawCaption(t.x, t.y, t.text, t.colour, t.justify, t.bold);
  else
    DrawLabel(t.x, t.y, t.text, t.colour, t.justify, t.fine ? kFine : kLabel);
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
  // A step of zero or less would never reach the end of the range.
  if (step <= 0) return;
  // The slack keeps the last tick when the sum drifts: three steps of 0.1 make slightly more than
  // 0.3, which would miss an axis ending at 0.3. It is absolute, in axis units.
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
  // Runs first because AxisLines sets the solid, normal-width line style that the ticks then use.
  Axes(c, x_name, y_name);
  TicksX(c, x_step, x_decimals);
  TicksY(c, y_step, y_decimals);
}

// ---- Shapes ---------------------------------------------------------------------

int DiscHalfWidth(int radius, int dy) {
  // Half the chord by Pythagoras: radius 5 and dy 3 give 4. dy must lie within the radius, or the
  // root is of a negative number.
  return Round(std::sqrt(static_cast<double>(radius * radius - dy * dy)));
}

void Disc(int x, int y, int radius, int colour) {
  SetColor(colour);
  for (int dy = -radius; dy <= radius; ++dy) {
    const int half = DiscHalfWidth(radius, dy);
    Line(x - half, y + dy, x + half, y + dy);
  }
}

// Joins points one degree apart with chords. An arc across the right-hand side needs angles that
// keep rising, such as 350 to 370; if from exceeds to, nothing is drawn.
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
  // `period` must be positive for the loop to end. Equal end points give length 0, so the body,
  // which divides by it, is not entered.
  for (double s = 0; s < length; s += period) {
    // Cuts the last dash at the end point: over 18 pixels with dash 4 and period 8, the dashes run
    // 0 to 4, 8 to 12 and 16 to 18.
    const double e = std::min(s + dash, length);
    Line(Round(x1 + (x2 - x1) * s / length), Round(y1 + (y2 - y1) * s / length),
         Round(x1 + (x2 - x1) * e / length), Round(y1 + (y2 - y1) * e / length));
  }
}

void Arrow(int x1, int y1, int x2, int y2, int colour) {
  SetColor(colour);
  Line(x1, y1, x2, y2);
  const double angle = std::atan2(y2 - y1, x2 - x1);
  // Each stroke runs back from the tip 0.45 radians, about 26 degrees, off the shaft: for an arrow
  // to the right, 7 pixels back and 3 to the side.
  for (const double side : {-0.45, 0.45}) {
    Line(x2, y2, x2 - Round(8 * std::cos(angle + side)), y2 - Round(8 * std::sin(angle + side)));
  }
}

// (dx, dy) may have any length but zero, as it is divided by its own. The strokes end 8 pixels
// back and 4 to either side.
void Arrowhead(int x, int y, double dx, double dy) {
  const double length = std::hypot(dx, dy);
  const double ux = dx / length, uy = dy / length;
  for (double side : {-1.0, 1.0}) {
    Line(x, y, Round(x - 8 * ux + 4 * side * uy), Round(y - 8 * uy - 4 * side * ux));
  }
}

void Wave(int x, int y, double ux, double uy, int length, double period, double amplitude) {
  MoveTo(x, y);
  for (int s = 1; s <= length; ++s) {
    // The offset is laid along (-uy, ux), at right angles to the direction. Heading right with
    // period 16 and amplitude 4, step 4 lies 4 pixels below the axis.
    const double off = amplitude * std::sin(2 * std::numbers::pi * s / period);
    LineTo(Round(x + ux * s - uy * off), Round(y + uy * s + ux * off));
  }
}

void WavyArrow(int x1, int y1, int x2, int y2, double period, int colour, int head) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
  SetColor(colour);
  // The wave stops 6 pixels short whatever `head` is, so the default shaft begins where it ends
  // and a longer one runs back over it. The end points must differ, since the direction divides by
  // their distance.
  Wave(x1, y1, ux, uy, Round(length) - 6, period, 4);
  Arrow(Round(x2 - ux * head), Round(y2 - uy * head), x2, y2, colour);
}

void WavyLine(int x1, int y1, int x2, int y2, int colour) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
  // A whole number of waves brings the line back to its axis at the end point: 100 pixels give 6
  // waves of about 16.7, and 20 pixels give the minimum of 2, each 10 long.
  const int waves = std::max(2, Round(length / 16));
  SetColor(colour);
  Wave(x1, y1, ux, uy, Round(length), length / waves, 4);
}

}  // namespace drawing_kit
