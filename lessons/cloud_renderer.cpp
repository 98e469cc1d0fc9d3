// SPDX-License-Identifier: GPL-2.0-or-later
// The electron cloud renderer: the probability density of a hydrogen state in
// a vertical plane through the nucleus, shaded in seven colour classes column by
// column outward from the nucleus with a counting status line, and the n, l, m
// readout. Draws through the graphics library; paced one column at a time.
#include "lessons/cloud_renderer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/graph.h"
#include "platform/pacing.h"
#include "toolkit/start_values.h"

int16_t CloudSweepEnd = 0;
const StartValues kSweepStart(CloudSweepEnd);

namespace {

constexpr int kNucleusX = 200, kNucleusY = 180;
constexpr int kColumns = 100, kRows = 100;
constexpr double kPixelsPerBohr = 6.4;

// Class bounds as fractions of the state's scale, densest first, with the
// colour of the densities at or above each. Below the last bound: background.
struct ColourClass {
  double fraction;
  int color;
};
constexpr ColourClass kClasses[] = {{0.9, 15}, {0.7, 1}, {0.5, 2}, {0.32, 6}, {0.17, 4}, {0.05, 7}};

// Which amplitude a state uses: the radial part of n, l times its angular factor.
enum class Orbital { S1, S2, P2Cos, P2Sin, S3, P3Cos, P3Sin, D3Zero, D3One, D3Two };

struct Selection {
  Orbital orbital;
  double scale;  // of the order of the state's peak density
};

// n first, then l, then m; outside the legal states the nearest row of the
// same n is taken rather than any fault.
Selection SelectOrbital(int n, int l, int m) {
  const int am = std::abs(m);
  if (n <= 1) return {Orbital::S1, 0.15};
  if (n == 2) {
    if (l == 1)
      return m == 0 ? Selection{Orbital::P2Cos, 4.44}
                    : Selection{Orbital::P2Sin, am == 1 ? 3.0 : 4.44};
    return {Orbital::S2, 1.6};
  }
  if (l == 0) return {Orbital::S3, 500.0};
  if (l == 1) return {m == 0 ? Orbital::P3Cos : Orbital::P3Sin, 170.0};
  if (am == 0) return {Orbital::D3Zero, 2800.0};
  if (am == 1) return {Orbital::D3One, 300.0};
  return {Orbital::D3Two, 1000.0};
}

// The density at the sample x, y pixels from the nucleus (x > 0). The screen's
// vertical is the quantisation axis: c and s are the cosine and sine of the
// angle from it.
double Density(Orbital orbital, double x, double y) {
  const double r = std::sqrt(y * y + x * x);
  const double rho = r / kPixelsPerBohr;
  const double c = y / r, s = x / r;
  double a = 0.0;
  switch (orbital) {
    case Orbital::S1: {
      const double e = std::exp(-rho);
      return rho * rho * e * e;
    }
    case Orbital::S2:
      a = (2 - rho) * rho * std::exp(-rho / 2);
      break;
    case Orbital::P2Cos:
      a = rho * rho * std::exp(-rho / 2) * c;
      break;
    case Orbital::P2Sin:
      a = rho * rho * std::exp(-rho / 2) * s;
      break;
    case Orbital::S3:
      a = (27 - 18 * rho + 2 * rho * rho) * rho * std::exp(-rho / 3);
      break;
    case Orbital::P3Cos:
      a = (6 - rho) * rho * rho * std::exp(-rho / 3) * c;
      break;
    case Orbital::P3Sin:
      a = (6 - rho) * rho * rho * std::exp(-rho / 3) * s;
      break;
    case Orbital::D3Zero:
      a = rho * rho * rho * std::exp(-rho / 3) * (3 * c * c - 1);
      break;
    case Orbital::D3One:
      a = rho * rho * rho * std::exp(-rho / 3) * s * c;
      break;
    case Orbital::D3Two:
      a = rho * rho * rho * std::exp(-rho / 3) * s * s;
      break;
  }
  return a * a;
}

int ClassColour(double density, const double (&bounds)[6]) {
  int color = 0;
  for (int k = 5; k >= 0 && density >= bounds[k]; --k) color = kClasses[k].color;
  return color;
}

void ShowStatus(const std::string& text) {
  SetFillStyle(SolidFill, 0);
  Bar(10, 335, 630, 385);
  SetTextJustify(CenterText, CenterText);
  MoveTo(320, 350);
  SetColor(15);
  OutText(text);
  SetTextJustify(LeftText, BottomText);
}

std::string WorkingText(int column, int limit) {
  char text[32];
  std::snprintf(text, sizeof text, "WORKING %5d/%5d", column, limit);
  return text;
}

// Every density is even in x and in y, so one computed sample serves all four
// quadrants; each plot lights the down-right diagonal of a 2 x 2 cell.
void PlotSample(int x, int y) {
  const int dx = x - 1, dy = y - 1;
  const int points[4][2] = {{kNucleusX + dx, kNucleusY + dy},
                            {kNucleusX - dx, kNucleusY + dy},
                            {kNucleusX + dx, kNucleusY - dy},
                            {kNucleusX - dx, kNucleusY - dy}};
  for (const auto& p : points) {
    MoveTo(p[0], p[1]);
    LineRel(1, 1);
  }
}

void DrawNucleusMark() {
  SetLineStyle(SolidLn, 0, NormWidth);
  SetColor(15);
  MoveTo(kNucleusX + 5, kNucleusY);
  LineRel(-10, 0);
  MoveTo(kNucleusX, kNucleusY - 5);
  LineRel(0, 10);
}

// By column 6 the cloud has covered the mark's arms; its centre is cleared so
// the nucleus reads as a point inside the cloud.
void ClearNucleusCentre() {
  SetColor(0);
  MoveTo(kNucleusX - 2, kNucleusY);
  LineRel(4, 0);
  MoveTo(kNucleusX, kNucleusY - 2);
  LineRel(0, 4);
  SetColor(1);
}

// Shades column i; the answer is whether no sample beyond row 3 reached the
// middle class bound (the column lies past the cloud's edge).
bool SweepColumn(int i, const Selection& sel, const double (&bounds)[6]) {
  bool empty = true;
  for (int j = 0; j <= kRows; ++j) {
    const double density = Density(sel.orbital, 2.0 * i, 2.0 * j);
    if (empty && density >= bounds[3] && j > 3) empty = false;
    SetColor(0);
    const int color = ClassColour(density, bounds);
    if (color != 0) SetColor(color);
    PlotSample(2 * i, 2 * j);
  }
  return empty;
}

}  // namespace

void DrawElectronCloud(int16_t n, int16_t l, int16_t m) {
  SetTextStyle(SansSerifFont, HorizDir, 1);
  SetFillStyle(SolidFill, 0);
  Bar(10, 60, 500, 380);
  DrawNucleusMark();

  const Selection sel = SelectOrbital(n, l, m);
  double bounds[6];
  for (int k = 0; k < 6; ++k) bounds[k] = kClasses[k].fraction * sel.scale;

  // Once a column past the edge is seen the sweep runs on 7 + n^2 columns, so
  // that an outer shell beyond a gap still gets its chance to show.
  int limit = kColumns;
  int end = kColumns;
  for (int i = 1; i <= kColumns; ++i) {
    ShowStatus(WorkingText(i, limit));
    const bool empty = SweepColumn(i, sel, bounds);
    if (i == 6) ClearNucleusCentre();
    if (empty && i > 4 && limit >= kColumns) {
      limit = i + 7 + n * n;
    } else if (!empty) {
      limit = kColumns;
    }
    PaceFrame(PaceKind::CloudColumn);
    if (i >= limit) {
      end = i;
      break;
    }
  }
  CloudSweepEnd = static_cast<int16_t>(end);
  ShowStatus("DONE");
}

void DrawQuantumNumbers(int16_t n, int16_t l, int16_t m) {
  SetFillStyle(SolidFill, 0);
  Bar(530, 130, 680, 320);
  SetColor(15);
  SetTextStyle(SmallFont, HorizDir, 6);
  SetTextJustify(LeftText, BottomText);
  OutTextXY(540, 150, "n =" + std::to_string(n));
  OutTextXY(540, 200, "l =" + std::to_string(l));
  OutTextXY(540, 250, "m =" + std::to_string(m));
  // The small l below and right of the m line makes it read m with subscript l.
  SetTextStyle(SmallFont, HorizDir, 4);
  OutTextXY(550, 257, "l");
}
