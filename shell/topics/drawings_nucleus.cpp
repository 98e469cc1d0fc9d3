// SPDX-License-Identifier: GPL-2.0-or-later
// The NUCLEUS drawings: Rutherford's apparatus and alpha paths integrated from
// the Coulomb force, the Coulomb and nuclear potentials, the density profile,
// the binding-energy curve and valley of stability of the semi-empirical mass
// formula, the carbon-14 decay and the reactor. Drawing kit and graphics library only.
#include "shell/topics/drawings_nucleus.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "physics/constants.h"
#include "physics/nucleus.h"
#include "platform/graph.h"
#include "shell/topics/stable_nuclides.h"
#include "shell/topics/topic_types.h"
#include "toolkit/drawing_kit.h"

using namespace drawing_kit;

namespace {

// Draws a path given in pixel units about the nucleus at (cx, cy), clipped to a box.
void DrawPath(const std::vector<AlphaState>& path, int cx, int cy, int left, int top, int right,
              int bottom) {
  bool pen_down = false;
  for (const AlphaState& s : path) {
    const int x = cx + static_cast<int>(std::lround(s.x));
    const int y = cy + static_cast<int>(std::lround(s.y));
    if (x < left || x > right || y < top || y > bottom) {
      pen_down = false;
      continue;
    }
    if (pen_down)
      LineTo(x, y);
    else
      MoveTo(x, y);
    pen_down = true;
  }
}

}  // namespace

// ---- Drawings -----------------------------------------------------------------

// Source in a lead block, the beam, the foil seen edge-on and the ring of
// detector screens; the paths turn by the Rutherford angle of their aim.
void DrawRutherfordApparatus() {
  constexpr int kSourceRight = 70, kFoilX = 220, kBeamY = 335, kRing = 80;
  SetColor(8);
  SetFillStyle(SolidFill, 8);
  Bar(30, kBeamY - 22, kSourceRight, kBeamY + 22);
  Label(50, kBeamY + 34, "alpha source", 15, CenterText);
  Label(50, kBeamY + 48, "in lead", 15, CenterText);
  SetColor(2);
  Arc(kFoilX, kBeamY, -170, 170, kRing);
  Label(kFoilX + 44, kBeamY - kRing - 4, "detector screen", 2);
  // The true proportion: a dense beam, nearly all of it through within a
  // degree or two, one alpha turned through about 20°, one of some thousands
  // sent back.
  const auto path = [&](int y, double degrees) {
    const double t = degrees * std::numbers::pi / 180;
    Line(kSourceRight, y, kFoilX, y);
    Line(kFoilX, y, kFoilX + Round(kRing * std::cos(t)), y - Round(kRing * std::sin(t)));
  };
  SetColor(4);
  for (int k = -4; k <= 4; ++k) path(kBeamY + 4 * k, -0.6 * k);
  path(kBeamY - 4, 20);
  path(kBeamY + 4, 150);
  SetColor(6);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(kFoilX, kBeamY - 36, kFoilX, kBeamY + 36);
  SetLineStyle(SolidLn, 0, NormWidth);
  Label(kFoilX - 6, kBeamY + 30, "gold foil", 6, RightText);
  Label(kFoilX + kRing + 8, kBeamY + 2, "nearly all", 4);
  Label(kFoilX + kRing + 8, kBeamY + 16, "straight on", 4);
  Label(kFoilX + kRing + 4, kBeamY - 40, "20°", 4);
  Label(kFoilX - kRing - 6, kBeamY - 60, "1 in 8000", 4, RightText);
  Label(kFoilX - kRing - 6, kBeamY - 46, "came back", 4, RightText);
  // The count at each angle, Rutherford's 1 / sin^4(θ/2), on a log scale:
  // a million times more alphas near 5° than straight back.
  const Chart c{450, 405, 170, 125, 0, 180, 0, 6};
  Axes(c, 90, 0, 0, 0, "angle θ (degrees)", "count N(θ), log scale");
  TickY(c, 0, "1");
  TickY(c, 3, "10^{3}");
  TickY(c, 6, "10^{6}");
  const auto log_count = [](double degrees) {
    return -4 * std::log10(std::sin(degrees * std::numbers::pi / 360));
  };
  Plot(c, log_count, 5, 180, 4);
  Label(c.X(60), c.Y(4.6), "N ∝ 1 / sin^{4}(θ/2)", 4);
}

// The Coulomb energy of an alpha and a gold nucleus against distance, and the
// kinetic energy of a 7.7 MeV alpha: they meet at the closest approach.
void DrawClosestApproach() {
  const Chart c{110, 420, 400, 160, 0.0, 100.0, 0.0, 20.0};
  Axes(c, "r (fm)", "energy (MeV)");
  for (int r = 20; r <= 100; r += 20) TickX(c, r, std::to_string(r));
  for (int e = 5; e <= 20; e += 5) TickY(c, e, std::to_string(e));
  const auto coulomb = [](double r) { return CoulombEnergyMev(2, 79, r); };
  Plot(c, coulomb, c.x0, c.x1, 4);
  SetColor(1);
  Line(c.X(0), c.Y(7.7), c.X(100), c.Y(7.7));
  const double d = CoulombEnergyMev(2, 79, 1.0) / 7.7;
  SetColor(8);
  Line(c.X(d), c.Y(7.7), c.X(d), c.bottom);
  Disc(c.X(d), c.Y(7.7), 2, 15);
  Label(c.X(d) + 6, c.Y(7.7) - 12, "d = " + Fixed(d, 1) + " fm", 15);
  Label(c.X(55), c.Y(7.7) - 10, "KE = 7.7 MeV", 1);
  Label(c.X(16), c.Y(16),
        "Coulomb energy  227.5 MeV\xF9"
        "fm / r",
        4);
}

// Paths for aims of a quarter to four times the closest approach, each
// integrated from the Coulomb force (from far away, so the angles are the
// asymptotic ones) and labelled with its angle.
void DrawScatteringPaths() {
  constexpr int kCentreX = 380, kCentreY = 420;
  constexpr double kD = 24.0;  // closest approach in pixels
  constexpr int kTop = 238, kLeft = 20, kRight = 630;
  Disc(kCentreX, kCentreY, 4, 4);
  Label(kCentreX, kCentreY + 14, "gold nucleus", 4, CenterText);
  constexpr double kAims[] = {0.25, 0.5, 1.0, 2.0, 4.0};
  constexpr int kColours[] = {4, 1, 2, 15, 5};
  for (int i = 0; i < 5; ++i) {
    const double b = kAims[i] * kD;
    const std::vector<AlphaState> path = RutherfordPath(kD, -b, 100 * kD);
    SetColor(kColours[i]);
    DrawPath(path, kCentreX, kCentreY, kLeft, kTop, kRight, kCentreY + 2);
    const double theta = ScatteringAngleOf(path) * 180.0 / std::numbers::pi;
    Label(kLeft, 248 + 16 * i,
          "b = " + Fixed(kAims[i], 2) + " d:  \xE9 = " + Fixed(theta, 0) + "\xF8", kColours[i]);
  }
  Label(kLeft, 438, "alphas come in from the left", 15);
}

// The game's worked shot, a pixel a femtometre: an alpha aimed b = 93 fm
// above the nucleus turns away from it through θ = 18°, as b = (d/2) cot(θ/2)
// says for a 7.7 MeV alpha on gold (d = 29.5 fm, 12 of the game's pixels).
void DrawWorkedShot() {
  constexpr double kD = 29.5, kTheta = 18;
  const double b = kD / 2 / std::tan(kTheta * std::numbers::pi / 360);
  constexpr int kNucleusX = 300, kNucleusY = 408, kLeft = 24, kTop = 238, kRight = 630;
  const int aim_y = kNucleusY - Round(b);
  const std::vector<AlphaState> path = RutherfordPath(kD, -b, 60 * kD);
  SetColor(4);
  DrawPath(path, kNucleusX, kNucleusY, kLeft, kTop, kRight, kNucleusY);
  // Where the way in and the way out meet, and the angle between them.
  const AlphaState& out = path.back();
  const double meet_x = out.x - (out.y + b) * out.vx / out.vy;
  const int mx = kNucleusX + Round(meet_x);
  DashedLine(mx, aim_y, kRight - 60, aim_y, kGrey);
  SetColor(kInk);
  Arc(mx, aim_y, 0, static_cast<int>(kTheta), 150);
  Label(mx + 156, aim_y - 24,
        "θ = " + Fixed(ScatteringAngleOf(path) * 180 / std::numbers::pi, 0) + "°", kInk);
  // The impact parameter: the nucleus's distance from the line of the way in.
  Disc(kNucleusX, kNucleusY, 4, kRed);
  DashedLine(60, kNucleusY, kNucleusX - 10, kNucleusY, kGrey);
  SetColor(kInk);
  Line(80, aim_y + 3, 80, kNucleusY - 3);
  Arrowhead(80, aim_y + 2, 0, -1);
  Arrowhead(80, kNucleusY - 2, 0, 1);
  Label(88, (aim_y + kNucleusY) / 2, "b = " + Fixed(b, 0) + " fm", kInk);
  Label(kNucleusX + 12, kNucleusY - 8, "the nucleus lies on the", kRed);
  Label(kNucleusX + 12, kNucleusY + 6, "side it bent away from", kRed);
  Label(kLeft, 250,
        "b = (d/2) cot(θ/2) = " + Fixed(kD / 2, 2) + " fm × cot " + Fixed(kTheta / 2, 0) +
            "° = " + Fixed(b, 0) + " fm",
        kInk);
  Label(kLeft, 266, "d = 29.5 fm head-on, 12 pixels in the game", kInk);
  Label(kLeft, 442, "The trick: only a close pass turns sharply; aim near the one that bent most.",
        kInk);
}

// ρ(r) for three nuclei: the same inner density, radii growing as A^(1/3).
void DrawNuclearDensity() {
  const Chart c{110, 420, 300, 150, 0.0, 10.0, 0.0, 1.2};
  Axes(c, "r (fm)", "ρ / ρ_{0}");
  for (int r = 2; r <= 10; r += 2) TickX(c, r, std::to_string(r));
  TickY(c, 0.5, "0.5");
  TickY(c, 1.0, "1");
  struct Nucleus {
    int A;
    const char* name;
    int colour;
  };
  constexpr Nucleus kNuclei[] = {{12, "C-12", 2}, {56, "Fe-56", 1}, {208, "Pb-208", 4}};
  int y = 290;
  for (const Nucleus& n : kNuclei) {
    Plot(
        c, [&](double r) { return DensityProfile(n.A, r); }, c.x0, c.x1, n.colour);
    const double radius = NuclearRadiusFm(n.A);
    Label(450, y, std::string(n.name) + ":  R = " + Fixed(radius, 1) + " fm", n.colour);
    y += 18;
  }
  Label(450, y + 8, "inner density: 0.138", 15);
  Label(450, y + 26, "nucleons per cubic fm", 15);
}

// B/A from the formula along the valley of stability, with measured values.
void DrawBindingEnergyCurve() {
  const Chart c{90, 420, 440, 145, 0.0, 240.0, 0.0, 10.0};
  Axes(c, "A", "B/A (MeV)");
  for (int a = 40; a <= 240; a += 40) TickX(c, a, std::to_string(a));
  for (int e = 2; e <= 10; e += 2) TickY(c, e, std::to_string(e));
  Plot(
      c, [](double a) { return a < 8 ? NAN : ValleyBindingPerNucleon(a); }, c.x0, c.x1, 1);
  // The fields keep the order of the rows below, which read as the page does;
  // the padding of a five-row constant table does not matter.
  struct Measured {  // NOLINT(clang-analyzer-optin.performance.Padding)
    int A;
    double per_nucleon;  // MeV, from the atomic mass evaluation
    const char* name;
    int label_dx, label_dy;
    bool leader;  // the light nuclei sit by the steep curve: named below it, led to
  };
  constexpr Measured kMeasured[] = {{4, 7.074, "He-4", 26, 30, true},
                                    {12, 7.680, "C-12", 30, 14, true},
                                    {56, 8.790, "Fe-56", 0, -12, false},
                                    {120, 8.505, "Sn-120", 0, -12, false},
                                    {235, 7.591, "U-235", -14, 12, false}};
  for (const Measured& m : kMeasured) {
    const int x = c.X(m.A), y = c.Y(m.per_nucleon);
    Disc(x, y, 2, kRed);
    if (m.leader) {
      SetColor(kGrey);
      Line(x + 3, y + 2, x + m.label_dx - 3, y + m.label_dy - 1);
    }
    Label(x + m.label_dx, y + m.label_dy, m.name, kRed, m.leader ? LeftText : CenterText);
  }
  Label(c.X(150), c.Y(3.5), "curve: mass formula", 1);
  Label(c.X(150), c.Y(2.3), "dots: measured", 4);
}

// The model potential between two nucleons, with the Coulomb energy of two
// protons for scale.
void DrawNuclearPotential() {
  const Chart c{120, 420, 380, 160, 0.0, 3.0, -100.0, 100.0};
  SetColor(kGrey);
  Line(c.left, c.Y(0), c.left + c.width, c.Y(0));
  Axes(c, "r (fm)", "V (MeV)");
  for (int r = 1; r <= 3; ++r) TickX(c, r, std::to_string(r));
  for (int v = -100; v <= 100; v += 50) TickY(c, v, std::to_string(v));
  Plot(c, NucleonPotential, c.x0, c.x1, kBlue);
  Plot(
      c, [](double r) { return CoulombEnergyMev(1, 1, r); }, c.x0, c.x1, kRed);
  Label(c.X(0.55), c.Y(80), "repulsive core", kBlue);
  Label(c.X(1.15), c.Y(-70), "attraction, range about 2 fm", kBlue);
  Label(c.X(1.9), c.Y(20), "Coulomb, two protons", kRed);
}

// N against Z: every stable nuclide as a red dot, the line N = Z and the
// valley of the mass formula, with a few nuclides named beside the band.
void DrawStabilityValley() {
  const Chart c{110, 420, 300, 160, 0.0, 90.0, 0.0, 135.0};
  Axes(c, "Z", "N");
  for (int z = 20; z <= 80; z += 20) TickX(c, z, std::to_string(z));
  for (int n = 50; n <= 100; n += 50) TickY(c, n, std::to_string(n));
  SetColor(kGrey);
  Line(c.X(0), c.Y(0), c.X(90), c.Y(90));
  Label(c.X(70) + 6, c.Y(70) + 8, "N = Z", kGrey);
  // The valley is traced along A, where the formula gives its Z.
  for (const Nuclide& n : StableNuclides()) {
    SetFillStyle(SolidFill, kRed);
    Bar(c.X(n.Z), c.Y(n.N) - 1, c.X(n.Z) + 1, c.Y(n.N));
  }
  // The valley is traced along A, where the formula gives its Z.
  SetColor(kBlue);
  for (int a = 2; a <= 215; ++a) {
    const double z = StableZ(a);
    if (a == 2)
      MoveTo(c.X(z), c.Y(a - z));
    else
      LineTo(c.X(z), c.Y(a - z));
  }
  // Names above the band, each with a leader down to its nuclide.
  struct Named {
    int Z, N;
    const char* name;
    int dx, dy;  // the name's right end from the nuclide
  };
  constexpr Named kNamed[] = {{8, 8, "O-16", 8, -26},
                              {26, 30, "Fe-56", -16, -14},
                              {50, 70, "Sn-120", -16, -14},
                              {82, 126, "Pb-208", -16, -14}};
  for (const Named& n : kNamed) {
    const int x = c.X(n.Z) + n.dx, y = c.Y(n.N) + n.dy;
    SetColor(kGrey);
    Line(c.X(n.Z) + (n.dx > 0 ? 0 : -3), c.Y(n.N) - 3, x + (n.dx > 0 ? -6 : 2), y + 5);
    Label(x, y, n.name, kRed, RightText);
  }
  Label(440, 290, "red: the " + std::to_string(StableNuclides().size()) + " stable", kRed);
  Label(440, 306, "nuclides, a narrow band", kRed);
  Label(440, 330, "blue: valley of stability", kBlue);
  Label(440, 346, "from the mass formula", kBlue);
  Label(440, 370, "Pb-208: N/Z = 1.54", kInk);
}

// A patch of the N-Z plane around a nucleus (Z, N), one square per nucleus,
// and where each decay takes it: alpha two down and two left, beta minus one
// right and one down, beta plus and electron capture one left and one up;
// gamma leaves it where it is.
void DrawDecayModes() {
  constexpr int kCell = 26, kCx = 150, kCy = 340;  // the centre of the nucleus's square
  auto x_of = [](int dz) { return kCx + dz * kCell; };
  auto y_of = [](int dn) { return kCy - dn * kCell; };
  SetColor(kGrey);
  for (int d = -3; d <= 3; ++d) {
    for (int e = -3; e <= 3; ++e) {
      Rectangle(x_of(d) - kCell / 2, y_of(e) - kCell / 2, x_of(d) + kCell / 2, y_of(e) + kCell / 2);
    }
  }
  SetFillStyle(SolidFill, kInk);
  Bar(x_of(0) - 8, y_of(0) - 8, x_of(0) + 8, y_of(0) + 8);
  Arrow(x_of(-3) - kCell / 2, y_of(-3) + kCell / 2 + 12, x_of(3) + kCell / 2 + 6,
        y_of(-3) + kCell / 2 + 12, kInk);
  Label(x_of(3) + kCell / 2 + 12, y_of(-3) + kCell / 2 + 12, "Z", kInk);
  Arrow(x_of(-3) - kCell / 2 - 12, y_of(-3) + kCell / 2, x_of(-3) - kCell / 2 - 12,
        y_of(3) - kCell / 2 - 2, kInk);
  Label(x_of(-3) - kCell / 2 - 12, y_of(3) - kCell / 2 - 9, "N", kInk, CenterText);
  struct Mode {
    int dz, dn, colour;
  };
  constexpr Mode kModes[] = {{-2, -2, kRed}, {1, -1, kBlue}, {-1, 1, kGreen}};
  for (const Mode& m : kModes) {
    Arrow(x_of(0) + 9 * m.dz / std::abs(m.dz), y_of(0) - 9 * m.dn / std::abs(m.dn), x_of(m.dz),
          y_of(m.dn), m.colour);
    SetFillStyle(SolidFill, m.colour);
    Bar(x_of(m.dz) - 3, y_of(m.dn) - 3, x_of(m.dz) + 3, y_of(m.dn) + 3);
  }
  // Gamma: a loop that comes back to the square it left.
  SetColor(kViolet);
  Arc(x_of(0) + 9, y_of(0) - 9, -90, 180, 7);
  struct Named {
    int colour;
    const char* first;
    const char* second;
  };
  constexpr Named kCaptions[] = {
      {kRed, "alpha: Z - 2, N - 2", "heavy nuclei; A falls by 4"},
      {kBlue, "beta minus: Z + 1, N - 1", "n → p + e^{-} + ν\u0304: too many neutrons"},
      {kGreen, "beta plus or capture: Z - 1, N + 1", "p → n: too few neutrons"},
      {kViolet, "gamma: Z and N stay", "an excited nucleus sheds energy:"},
  };
  int y = 262;
  for (const Named& k : kCaptions) {
    Label(300, y, k.first, k.colour);
    Label(312, y + 14, k.second, k.colour);
    y += 40;
  }
  Label(312, 428, "Ni-60*  →  Ni-60 + γ + γ (1.17, 1.33 MeV)", kViolet);
}

// Iodine-131 left after t days, with each half-life and the page's example
// (three half-lives, 1/8 left) marked.
void DrawIodineDecay() {
  constexpr double kHalfLife = 8.02;  // days
  const Chart c{110, 420, 400, 160, 0.0, 40.0, 0.0, 1.0};
  Axes(c, "t (days)", "N / N_{0}");
  TickY(c, 1.0, "1");
  Plot(
      c, [=](double t) { return IodineFraction(t); }, c.x0, c.x1, 4);
  const char* kFractions[] = {"1/2", "1/4", "1/8", "1/16"};
  for (int k = 1; k <= 4; ++k) {
    const double t = kHalfLife * k, left = IodineFraction(t);
    SetColor(8);
    Line(c.X(t), c.bottom, c.X(t), c.Y(left));
    Line(c.left, c.Y(left), c.X(t), c.Y(left));
    TickX(c, t, Fixed(t, 2));
    if (k <= 3) TickY(c, left, kFractions[k - 1]);
  }
  const double example = IodineFraction(3 * kHalfLife);
  Disc(c.X(3 * kHalfLife), c.Y(example), 2, 15);
  Label(c.X(3 * kHalfLife) + 6, c.Y(example) - 12, "24.06 days: " + Fixed(example, 3) + " left",
        15);
  Label(c.X(16), c.Y(0.85), "iodine-131, half-life 8.02 days", 4);
}

// Carbon-14 activity of a sample against its age.
void DrawCarbonDecay() {
  const Chart c{110, 420, 400, 160, 0.0, 25000.0, 0.0, 16.0};
  Axes(c, "years", "decays / min / g");
  for (int t = 5000; t <= 20000; t += 5000) TickX(c, t, std::to_string(t));
  for (int a = 5; a <= 15; a += 5) TickY(c, a, std::to_string(a));
  Plot(c, CarbonActivity, c.x0, c.x1, 4);
  for (int k = 1; k <= 2; ++k) {
    const double t = 5730.0 * k, a = CarbonActivity(t);
    SetColor(8);
    Line(c.X(t), c.bottom, c.X(t), c.Y(a));
    Line(c.left, c.Y(a), c.X(t), c.Y(a));
    Disc(c.X(t), c.Y(a), 2, 15);
    Label(c.X(t) + 6, c.Y(a) - 10, Fixed(t, 0) + " y: " + Fixed(a, 1), 15);
  }
}

// The energy of a deuteron and a triton against distance: the Coulomb barrier
// outside the touching radius, the nuclear well inside, and kT at 10^8 K.
void DrawFusionBarrier() {
  const Chart c{110, 400, 400, 140, 0.0, 20.0, 0.0, 0.55};
  Axes(c, "r (fm)", "energy (MeV)");
  for (int r = 5; r <= 20; r += 5) TickX(c, r, std::to_string(r));
  TickY(c, 0.25, "0.25");
  TickY(c, 0.5, "0.5");
  const double touching = NuclearRadiusFm(2) + NuclearRadiusFm(3);
  const double barrier = CoulombEnergyMev(1, 1, touching);
  Plot(
      c, [=](double r) { return r < touching ? NAN : CoulombEnergyMev(1, 1, r); }, c.x0, c.x1, 4);
  // Inside the touching radius the strong force takes over: a well some tens of
  // MeV deep, hundreds of times this chart's height, so its wall runs off the
  // chart through a break in the scale and on down.
  const int wall = c.X(touching);
  SetColor(kRed);
  Line(wall, c.Y(barrier), wall, c.bottom + 12);
  for (const int y : {c.bottom + 15, c.bottom + 20}) Line(wall - 6, y + 2, wall + 6, y - 2);
  Arrow(wall, c.bottom + 23, wall, c.bottom + 42, kRed);
  Label(wall + 8, c.Y(barrier), "barrier " + Fixed(barrier, 2) + " MeV", kRed);
  Label(wall + 10, c.bottom + 40, "down to the nuclear well, tens of MeV deep", kRed);
  const double kT = constants::kBoltzmannEv * 1.0e-6 * 1.0e8;  // MeV
  SetColor(1);
  Line(c.X(0), c.Y(kT) - 1, c.X(20), c.Y(kT) - 1);
  Label(c.X(4.5), c.Y(kT) - 12, "kT at 100 million K = " + Fixed(kT * 1000.0, 1) + " keV", 1);
}

namespace {
// A pump on a pipe: a ring over the pipe with its name below.
void Pump(int x, int y) {
  Disc(x, y, 7, 0);
  SetColor(15);
  SetLineStyle(SolidLn, 0, NormWidth);
  Circle(x, y, 7);
  Line(x + 3, y - 4, x - 5, y);  // an arrowhead: the water is driven to the left
  Line(x + 3, y + 4, x - 5, y);
  Label(x, y + 15, "pump", 15, CenterText);
}
}  // namespace

// The two loops of a pressurized water reactor, with their pumps, and its
// cooling water.
void DrawPressurizedWaterReactor() {
  // Vessel and core with control rods.
  SetColor(15);
  Rectangle(40, 260, 130, 430);
  SetFillStyle(SolidFill, 4);
  Bar(55, 350, 115, 415);
  SetColor(8);
  SetFillStyle(SolidFill, 8);
  for (int x = 65; x <= 105; x += 20) Bar(x - 2, 250, x + 2, 370);
  Label(85, 440, "core", 4, CenterText);
  Label(85, 242, "control rods", 8, CenterText);
  // Primary loop to the steam generator.
  SetColor(4);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(130, 290, 220, 290);
  Line(130, 400, 220, 400);
  SetColor(15);
  SetLineStyle(SolidLn, 0, NormWidth);
  Rectangle(220, 270, 290, 430);
  Label(255, 440, "steam generator", 15, CenterText);
  Label(175, 278,
        "315 \xF8"
        "C",
        4, CenterText);
  Label(175, 326, "primary", 4, CenterText);
  Label(175, 340, "loop", 4, CenterText);
  Label(175, 362, "155 bar", 4, CenterText);
  Pump(175, 400);
  // Steam to the turbine and generator, back from the condenser.
  SetColor(1);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(290, 290, 380, 290);
  Line(470, 400, 290, 400);
  SetLineStyle(SolidLn, 0, NormWidth);
  SetColor(15);
  Line(380, 270, 380, 320);
  Line(380, 270, 450, 255);
  Line(380, 320, 450, 335);
  Line(450, 255, 450, 335);
  Label(405, 345, "turbine", 15, CenterText);
  Line(450, 295, 490, 295);
  Circle(520, 295, 28);
  Label(520, 295, "G", 15, CenterText);
  Label(520, 335, "generator", 15, CenterText);
  SetColor(1);
  Line(440, 333, 440, 380);
  SetColor(15);
  Rectangle(380, 380, 470, 420);
  Label(425, 430, "condenser", 15, CenterText);
  SetColor(3);
  Line(470, 392, 610, 392);
  Line(470, 408, 610, 408);
  Label(540, 380, "cooling water", 3, CenterText);
  Pump(335, 400);
  Label(335, 278, "steam", 1, CenterText);
  Label(335, 386, "water", 1, CenterText);
}
