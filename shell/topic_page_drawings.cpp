// The drawings shared out of the area files: radiation curves, a wave packet
// and the particle in a box. Each is computed from the physics it shows; all
// use only the graphics library (see the header).
#include "shell/topic_page_drawings.h"

#include <cmath>
#include <numbers>
#include <string>

#include "lessons/thermal_plot.h"
#include "platform/graph.h"

namespace {

// Radiation charts share the geometry of the Wien's law introduction.
constexpr int kChartX = 150, kChartY = 420, kChartHeight = 179, kChartWidth = 220;

void Label(int x, int y, const std::string& text, int colour) {
  SetColor(colour);
  SetTextStyle(SmallFont, HorizDir, 5);
  SetTextJustify(LeftText, CenterText);
  OutTextXY(x, y, text);
}

void Curve(int temperature, int colour) {
  PlotThermalSpectrum(kChartX, kChartY, kChartHeight, kChartWidth, temperature, SolidLn, NormWidth,
                      1, colour);
}

}  // namespace

void DrawStefanCurves() {
  struct Shown {
    int temperature, colour;
  };
  constexpr Shown kCurves[] = {{3000, 4}, {3250, 1}, {3500, 15}};
  int y = 300;
  for (const Shown& c : kCurves) {
    Curve(c.temperature, c.colour);
    Label(420, y, "T = " + std::to_string(c.temperature) + " K", c.colour);
    y += 18;
  }
  Label(420, y + 10, "At 3500 K: 1.85 times", 15);
  Label(420, y + 28, "the power of 3000 K", 15);
}

// The classical law is Planck's without the quantum steps: 1/(e^x - 1)
// becomes 1/x, in the same pixel units as PlotThermalSpectrum.
void DrawRayleighJeansCurves() {
  constexpr int kTemperature = 3000;
  Curve(kTemperature, 15);
  const double amplitude = kChartHeight * 1.0e11;
  const double a = 4800.0 * kChartWidth / kTemperature;
  SetColor(4);
  bool pen_down = false;
  for (int p = 6; p <= kChartWidth + 5; ++p) {
    const double height = amplitude / (a * std::pow(p, 4));
    if (height >= kChartHeight + 5) {  // stay below the page's rows
      pen_down = false;
      continue;
    }
    const int y = kChartY - static_cast<int>(std::lround(height));
    if (pen_down)
      LineTo(kChartX + p, y);
    else
      MoveTo(kChartX + p, y);
    pen_down = true;
  }
  Label(420, 300, "Rayleigh-Jeans", 4);
  Label(420, 318, "Planck, T = 3000 K", 15);
}

void DrawPlanckCurve() {
  Curve(2800, 1);
  Curve(3200, 15);
  Label(420, 300, "T = 2800 K", 1);
  Label(420, 318, "T = 3200 K", 15);
}

// Thirteen cosines of nearby wave numbers, weighted by a bell curve, cancel
// everywhere except near the centre.
void DrawWavePacket() {
  constexpr int kLeft = 40, kRight = 600, kCentreY = 340, kAmplitude = 70;
  constexpr double kWaveNumber = 0.25, kSpread = 0.012;  // repeats only every 520 pixels
  SetLineStyle(SolidLn, 0, NormWidth);
  SetColor(8);
  Line(kLeft, kCentreY, kRight, kCentreY);
  double total_weight = 0;
  for (int j = -6; j <= 6; ++j) total_weight += std::exp(-(j * j) / 4.0);
  SetColor(1);
  const int centre = (kLeft + kRight) / 2;
  for (int x = kLeft; x <= kRight; ++x) {
    double sum = 0;
    for (int j = -6; j <= 6; ++j) {
      sum += std::exp(-(j * j) / 4.0) * std::cos((kWaveNumber + j * kSpread) * (x - centre));
    }
    const int y = kCentreY - static_cast<int>(std::lround(kAmplitude * sum / total_weight));
    if (x == kLeft)
      MoveTo(x, y);
    else
      LineTo(x, y);
  }
  // The waves are symmetric about kWaveNumber, so the sum is cos(k x) times the
  // envelope: the same weights on the wave number offsets alone.
  SetColor(4);
  for (const int side : {-1, 1}) {
    for (int x = kLeft; x <= kRight; ++x) {
      double envelope = 0;
      for (int j = -6; j <= 6; ++j)
        envelope += std::exp(-(j * j) / 4.0) * std::cos(j * kSpread * (x - centre));
      const int y =
          kCentreY - side * static_cast<int>(std::lround(kAmplitude * envelope / total_weight));
      if (x == kLeft)
        MoveTo(x, y);
      else
        LineTo(x, y);
    }
  }
  Label(kLeft, 425, "sum of thirteen waves of nearby wavelengths", 1);
  Label(kLeft, 441, "its envelope (red) moves at the group velocity", 4);
}

// The well's first three levels, E grows as n squared, each drawn with its
// wave function sin(n pi x / L) around it.
void DrawParticleInABox() {
  constexpr int kLeft = 200, kRight = 440, kBottom = 440, kTop = 240;
  constexpr int kLevelStep = 20, kWaveAmplitude = 16;
  SetColor(15);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(kLeft, kTop, kLeft, kBottom);
  Line(kLeft, kBottom, kRight, kBottom);
  Line(kRight, kBottom, kRight, kTop);
  SetLineStyle(SolidLn, 0, NormWidth);
  for (int n = 1; n <= 3; ++n) {
    const int level = kBottom - kLevelStep * n * n;
    SetColor(8);
    Line(kLeft, level, kRight, level);
    SetColor(1);
    for (int x = kLeft; x <= kRight; ++x) {
      const double phase = n * std::numbers::pi * (x - kLeft) / (kRight - kLeft);
      const int y = level - static_cast<int>(std::lround(kWaveAmplitude * std::sin(phase)));
      if (x == kLeft)
        MoveTo(x, y);
      else
        LineTo(x, y);
    }
    Label(kRight + 12, level,
          "n = " + std::to_string(n) + "   E = " + std::to_string(n * n) + " E1", 15);
  }
}
