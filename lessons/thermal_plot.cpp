// SPDX-License-Identifier: GPL-2.0-or-later
// The energy-versus-wavelength chart of thermal radiation: axes, tick labels
// and the curve of Planck's radiation law for one temperature, drawn straight
// onto the screen with the graphics library. Keeps no state between calls.
#include "lessons/thermal_plot.h"

#include <cmath>
#include <string>

#include "platform/graph.h"

namespace {

// Heights are rounded to whole pixels, halves away from zero. Values far off
// the chart are clamped first so that rounding them stays well defined.
int NearestPixel(double value) {
  constexpr double kFarOff = 1.0e6;
  if (!(value < kFarOff)) value = kFarOff;  // also catches NaN and infinity
  if (value < -kFarOff) value = -kFarOff;
  return static_cast<int>(std::lround(value));
}

// Planck's law in pixel units: p pixels from the energy axis stand for a
// wavelength of 3000 p / width nanometres, so a / p is hc / (lambda k T).
double CurveHeight(double amplitude, double a, double p) {
  return (amplitude / std::pow(p, 5)) * 1.0 / (std::exp(a / p) - 1.0);
}

void DrawAxes(int x0, int y0, int height, int width) {
  MoveTo(x0 + width, y0);
  LineTo(x0, y0);
  LineTo(x0, y0 - height);
  MoveTo(x0 + 4, y0 - height + 12);
  OutText("ENERGY");
  MoveTo(x0 + width / 4 - 20, y0 + 27);
  OutText("WAVELENGTH (nanometers)");
}

// A major tick with its label every 1000 nm and a minor tick halfway before it.
void DrawTicks(int x0, int y0, int width) {
  for (int i = 1; i <= 3; ++i) {
    MoveTo(x0 + (width * i) / 3, y0 - 4);
    LineRel(0, 8);
    MoveRel(-20, 10);
    OutText(std::to_string(i) + "000");
    MoveTo(x0 + width / 6 + ((i - 1) * width) / 3, y0 - 2);
    LineRel(0, 4);
  }
}

}  // namespace

void PlotThermalSpectrum(int x0, int y0, int height, int width, int temperature, int line_style,
                         int thickness, int step, int colour) {
  SetColor(colour);
  SetLineStyle(line_style, 0, thickness);
  SetTextStyle(SmallFont, HorizDir, 5);
  SetTextJustify(LeftText, BottomText);
  DrawAxes(x0, y0, height, width);
  DrawTicks(x0, y0, width);

  // Without a positive temperature and step there is no curve to compute
  // (and the point count below would divide by zero).
  if (temperature < 1 || step < 1) return;

  const double amplitude = height * 1.0e11;
  const double a = ((width / 3.0) * 4.8 * 3000.0) / temperature;
  MoveTo(x0 + 5, y0 - NearestPixel(CurveHeight(amplitude, a, 5.0)));

  // Points at or above the limit are left out and lift the pen, so a curve too
  // tall for the chart is broken there instead of joined across the gap.
  bool pen_down = true;
  const int limit = height + 77;
  const int points = width / step;
  for (int i = 1; i <= points; ++i) {
    const int p = i * step + 5;
    int y = NearestPixel(CurveHeight(amplitude, a, p));
    if (y < 1) y = 1;
    if (y >= limit) {
      pen_down = false;
      continue;
    }
    if (pen_down) {
      LineTo(x0 + p, y0 - y);
    } else {
      MoveTo(x0 + p, y0 - y);
    }
    pen_down = true;
  }
}
