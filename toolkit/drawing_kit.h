// SPDX-License-Identifier: GPL-2.0-or-later
// The one drawing kit of the topic pages' pictures and the explorers: labels
// and captions in the row markup, charts with axes and ticks, plots, discs,
// dashed lines, arrows, waves and numbers as text. Graphics library only.
//
// Every topic page's drawing keeps to the page's drawing part (y 235 to 445), below the rows,
// and uses only what is here and the graphics library: the page renderer saves
// and restores the drawing state around it, so it must not call the saving
// helpers itself.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graph.h"

namespace drawing_kit {

// Colours on the pages' light background.
inline constexpr int kInk = 15, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kViolet = 5, kBrown = 6,
                     kGrey = 8;

// ---- Numbers as text -----------------------------------------------------------

int Round(double value);
// value with the given number of decimals ("3.40"); a value that rounds to
// zero is written without a sign ("0.00", not "-0.00").
std::string Fixed(double value, int decimals);
// value with its power of ten in the row markup, to the given significant
// digits: "2.5×10^{-18}" (no power for values from 1 to 10 in size, nor for 0).
std::string Scientific(double value, int digits);
// The fewest decimals, from `fewest` to `most`, at which a and b as Fixed
// shows them differ (`most` when they never do): a value beside a limit it
// does not reach never reads as equal to it.
int DecimalsToTellApart(double a, double b, int fewest, int most);

// ---- Text -----------------------------------------------------------------------

// A label: the row markup ("^{...}" raised, signs as themselves) in the small
// font. justify (LeftText, CenterText, RightText) says where x lies on it; y is
// its centre line.
void Label(int x, int y, std::string_view text, int colour, int justify = LeftText);
int LabelWidth(std::string_view text);
// A fine label: the same a size smaller (4), for the crowded parts of a
// diagram.
void FineLabel(int x, int y, std::string_view text, int colour, int justify = LeftText);
int FineLabelWidth(std::string_view text);
// Labels one under the other, step pixels apart, the first centred on y.
void LabelLines(int x, int y, int step, int colour, std::initializer_list<std::string_view> lines);

// A caption: the row markup at the size of the page's own text rows (bold if
// asked), placed as a label is. Returns its right end.
int Caption(int x, int y, std::string_view text, int colour = kInk, int justify = LeftText,
            bool bold = false);
int CaptionWidth(std::string_view text);
// A label set on the very thing it names (a quark's letter on its
// disc, a band's name in its bar): allowed to lie over what is drawn there.
void LabelOn(int x, int y, std::string_view text, int colour, int justify = LeftText);

// ---- The layout test's view of the text -------------------------------------------

// While a LabelHold lives, labels and captions are noted instead of drawn, so a
// test can see the picture without its text and then each text alone.
struct HeldText {
  int x, y;  // as given, with justify
  std::string text;
  int colour, justify;
  bool caption, bold, on;  // on: set on what it names (LabelOn)
  bool fine = false;       // a FineLabel
};
class LabelHold {
 public:
  LabelHold();
  ~LabelHold();
  LabelHold(const LabelHold&) = delete;
  LabelHold& operator=(const LabelHold&) = delete;
  const std::vector<HeldText>& texts() const { return texts_; }

 private:
  std::vector<HeldText> texts_;
};
// Draws a held text as it would have been drawn.
void DrawHeld(const HeldText& text);

// ---- Charts ---------------------------------------------------------------------

// A chart: value ranges mapped to a pixel box whose lower left is (left, bottom).
struct Chart {
  int left, bottom, width, height;
  double x0, x1, y0, y1;
  int X(double v) const { return left + Round((v - x0) / (x1 - x0) * width); }
  int Y(double v) const { return bottom - Round((v - y0) / (y1 - y0) * height); }
};

// The chart's axes: the bottom and left edges of its box.
void AxisLines(const Chart& c);
// A tick on the x axis with its label centred below, and one on the y axis
// with its label to the left.
void TickX(const Chart& c, double x, std::string_view text);
void TickY(const Chart& c, double y, std::string_view text);
// Ticks every step from the range's start, labelled with the given decimals
// (none on an axis whose step is 0).
void TicksX(const Chart& c, double step, int decimals);
void TicksY(const Chart& c, double step, int decimals);
// The axes and their names, in one place on every chart: the x name centred
// under the tick labels, the y name above the y axis; the second form adds
// ticks every step.
void Axes(const Chart& c, std::string_view x_name, std::string_view y_name);
void Axes(const Chart& c, double x_step, int x_decimals, double y_step, int y_decimals,
          std::string_view x_name, std::string_view y_name);

// Plots f(x) over [from, to] one pixel column at a time; where f leaves the
// chart's value range (or is not finite) the pen lifts.
template <typename F>
void Plot(const Chart& c, F f, double from, double to, int colour) {
  SetColor(colour);
  bool pen_down = false;
  for (int px = c.X(from); px <= c.X(to); ++px) {
    const double v = f(c.x0 + (px - c.left) * (c.x1 - c.x0) / c.width);
    if (!std::isfinite(v) || v < c.y0 || v > c.y1) {
      pen_down = false;
      continue;
    }
    if (pen_down)
      LineTo(px, c.Y(v));
    else
      MoveTo(px, c.Y(v));
    pen_down = true;
  }
}

// ---- Shapes ---------------------------------------------------------------------

// A filled disc, drawn as rows so it needs no closed border to flood: the row
// dy from the centre reaches DiscHalfWidth to either side. The rows take the
// current line thickness: at ThickWidth the disc comes out a pixel larger.
void Disc(int x, int y, int radius, int colour);
int DiscHalfWidth(int radius, int dy);
// An arc of a circle from one angle to another in whole degrees,
// counter-clockwise from the right as the screen shows it.
void Arc(int cx, int cy, int from_degrees, int to_degrees, int radius);
// A dashed line: dashes of the given length, one starting every period pixels.
void DashedLine(int x1, int y1, int x2, int y2, int colour, int dash = 4, int period = 8);
// A line in the colour from (x1, y1) to (x2, y2) with an 8-pixel open head at its end.
void Arrow(int x1, int y1, int x2, int y2, int colour);
// A head alone at (x, y), pointing along (dx, dy), in the current colour.
void Arrowhead(int x, int y, double dx, double dy);
// A sine wave of the given period and amplitude (pixels) from (x, y) along the
// unit vector (ux, uy), length pixels long, in the current colour and line
// style; it starts at (x, y) on its axis.
void Wave(int x, int y, double ux, double uy, int length, double period, double amplitude);
// A light ray or photon: a sine wave of the given period (pixels) along the
// segment, ending in an arrow whose shaft is head pixels long.
void WavyArrow(int x1, int y1, int x2, int y2, double period, int colour, int head = 6);
// A force carrier's line: whole sine waves, about one every 16 pixels, no head.
void WavyLine(int x1, int y1, int x2, int y2, int colour);

}  // namespace drawing_kit
