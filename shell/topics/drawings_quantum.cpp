// SPDX-License-Identifier: GPL-2.0-or-later
// The QUANTUM MECHANICS drawings: the photoelectric and X-ray apparatus, the
// X-ray and Compton spectra, Moseley's line, the two-slit dots and the wave
// functions of a box and an oscillator, computed from physics/quantum.h.
// X-ray lines and levels from the NIST tables. Drawing kit only.
#include "shell/topics/drawings_quantum.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>

#include "physics/compton.h"
#include "physics/constants.h"
#include "physics/photoelectric.h"
#include "physics/quantum.h"
#include "platform/graph.h"
#include "toolkit/drawing_kit.h"
#include "toolkit/session.h"

using namespace drawing_kit;

namespace {

constexpr double kPi = std::numbers::pi;

// A small repeatable generator, so the two-slit dots fall the same way on
// every showing of the page.
struct Dice {
  uint32_t state;
  double Next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.0;
  }
};

}  // namespace

// ---- Thermal radiation, wave packets and the box -------------------------------

namespace {

// A radiation chart: wavelength across, energy per unit wavelength up, in
// units of the peak of Planck's law at the given temperature.
struct RadiationChart {
  Chart chart;
  double unit;
};

RadiationChart DrawRadiationChart(int left, int width, double longest_nm, double tick_nm,
                                  double unit_kelvin) {
  const Chart c{left, 420, width, 160, 0, longest_nm, 0, 1.15};
  Axes(c, "wavelength (nm)", "energy per unit wavelength (relative)");
  for (double nm = tick_nm; nm <= longest_nm + 1; nm += tick_nm) TickX(c, nm, Fixed(nm, 0));
  return {c, quantum::PlanckSpectrum(quantum::WienPeakNm(unit_kelvin), unit_kelvin)};
}

void PlotPlanck(const RadiationChart& r, double kelvin, int colour) {
  Plot(
      r.chart, [&](double nm) { return quantum::PlanckSpectrum(nm, kelvin) / r.unit; }, 20,
      r.chart.x1, colour);
}

}  // namespace

// Three temperatures out to 6000 nm, where less than 2 % of each curve's area
// is left off: the drawn areas stand in the ratio of the powers.
void DrawStefanCurves() {
  const RadiationChart r = DrawRadiationChart(90, 320, 6000, 1000, 3500);
  struct Shown {
    int temperature, colour;
  };
  constexpr Shown kCurves[] = {{3000, kRed}, {3250, kBlue}, {3500, kInk}};
  int y = 290;
  for (const Shown& s : kCurves) {
    PlotPlanck(r, s.temperature, s.colour);
    Label(440, y, "T = " + std::to_string(s.temperature) + " K", s.colour);
    y += 18;
  }
  Label(440, y + 10, "At 3500 K: " + Fixed(std::pow(3500.0 / 3000.0, 4), 2) + " times", kInk);
  Label(440, y + 28, "the power of 3000 K", kInk);
}

// The classical law against Planck's at one temperature: they meet far out at
// long wavelengths and part where the steps h f grow past kT.
void DrawRayleighJeansCurves() {
  constexpr double kTemperature = 3000;
  const RadiationChart r = DrawRadiationChart(90, 320, 6000, 1000, kTemperature);
  PlotPlanck(r, kTemperature, kInk);
  Plot(
      r.chart, [&](double nm) { return quantum::RayleighJeansSpectrum(nm, kTemperature) / r.unit; },
      20, r.chart.x1, kRed);
  Label(440, 290, "Rayleigh-Jeans", kRed);
  Label(440, 308, "Planck, T = 3000 K", kInk);
  Label(440, 336, "at 6000 nm it is still", kRed);
  Label(440, 352,
        Fixed(quantum::RayleighJeansSpectrum(6000, kTemperature) /
                  quantum::PlanckSpectrum(6000, kTemperature),
              2) +
            " times Planck",
        kRed);
}

// Planck's curve beside the steps of two oscillators on one energy scale:
// at 5000 nm a step is about kT and many are reached; at 500 nm one step is
// nine kT, and the Boltzmann factor e^(-hf/kT) all but forbids it.
void DrawPlanckCurve() {
  constexpr double kTemperature = 3000;
  const RadiationChart r = DrawRadiationChart(60, 200, 3000, 1000, kTemperature);
  PlotPlanck(r, kTemperature, kInk);
  Label(r.chart.X(1600), r.chart.Y(1.0), "T = 3000 K", kInk);
  // The ladders: 0 to 3 eV over 150 pixels.
  constexpr int kFloor = 420, kPixelsPerEv = 50;
  const double kt = constants::kBoltzmannEv * kTemperature;
  auto y_of = [](double ev) { return kFloor - Round(ev * kPixelsPerEv); };
  struct Ladder {
    double nm;
    int left, colour;
  };
  constexpr Ladder kLadders[] = {{5000, 350, kBlue}, {500, 424, kViolet}};
  SetColor(kGrey);
  Line(340, y_of(0), 340, y_of(3.0));
  for (int ev = 0; ev <= 3; ++ev) {
    SetColor(kGrey);
    Line(336, y_of(ev), 340, y_of(ev));
    Label(332, y_of(ev), ev == 0 ? "0" : std::to_string(ev) + " eV", kGrey, RightText);
  }
  for (const Ladder& l : kLadders) {
    const double step = PhotonEnergyEv(l.nm);
    SetColor(l.colour);
    for (int n = 0; n * step <= 3.0; ++n) Line(l.left, y_of(n * step), l.left + 40, y_of(n * step));
    Label(l.left + 20, kFloor + 12, Fixed(l.nm, 0) + " nm", l.colour, CenterText);
  }
  DashedLine(344, y_of(kt), 466, y_of(kt), kRed);
  Label(472, y_of(kt), "kT = " + Fixed(kt, 2) + " eV", kRed);
  const double step = PhotonEnergyEv(500);
  Label(472, y_of(step), "h f = " + Fixed(step, 2) + " eV", kViolet);
  Label(472, 326, "one step at 500 nm:", kViolet);
  Label(472, 344, "e^{-hf/kT} = " + Scientific(std::exp(-step / kt), 1), kViolet);
  Label(472, 370, "at 5000 nm: steps of", kBlue);
  Label(472, 386, Fixed(PhotonEnergyEv(5000), 2) + " eV, about kT", kBlue);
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

// A finite well and the ground state's ψ drawn on its energy E: inside, where
// E > V, ψ bends back towards its axis; outside, where E < V, it bends away
// from it, and only dying out keeps it finite.
void DrawSchrodingerBending() {
  constexpr double kZ0 = 2.5;  // how deep and wide the well is, in its own units
  constexpr int kCentre = 230, kHalfWidth = 60, kFloor = 420, kDepth = 150, kPsi = 55;
  const double e_over_v0 = std::pow(quantum::FiniteWellGroundZ(kZ0) / kZ0, 2);
  const int e_y = kFloor - Round(e_over_v0 * kDepth);
  // The well: V = V0 outside, 0 inside.
  SetColor(kGrey);
  SetLineStyle(SolidLn, 0, ThickWidth);
  MoveTo(40, kFloor - kDepth);
  LineTo(kCentre - kHalfWidth, kFloor - kDepth);
  LineTo(kCentre - kHalfWidth, kFloor);
  LineTo(kCentre + kHalfWidth, kFloor);
  LineTo(kCentre + kHalfWidth, kFloor - kDepth);
  LineTo(420, kFloor - kDepth);
  SetLineStyle(SolidLn, 0, NormWidth);
  Label(30, kFloor - kDepth, "V", kGrey, RightText);
  DashedLine(40, e_y, 420, e_y, kBlue);
  Label(30, e_y, "E", kBlue, RightText);
  SetColor(kRed);
  for (int x = 40; x <= 420; ++x) {
    const double psi =
        quantum::FiniteWellGroundPsi((x - kCentre) / static_cast<double>(kHalfWidth), kZ0);
    const int y = e_y - Round(kPsi * psi);
    if (x == 40)
      MoveTo(x, y);
    else
      LineTo(x, y);
  }
  Label(kCentre + 8, e_y - kPsi - 8, "ψ", kRed);
  Label(kCentre, kFloor + 12, "E > V", kInk, CenterText);
  Label(kCentre + kHalfWidth + 70, kFloor - kDepth + 12, "E < V", kInk, CenterText);
  Label(kCentre - kHalfWidth - 70, kFloor - kDepth + 12, "E < V", kInk, CenterText);
  Label(440, 300, "inside, E > V: ψ bends", kRed);
  Label(440, 316, "towards its axis (E line)", kRed);
  LabelLines(440, 340, 16, kRed,
             {"outside, E < V: ψ bends", "away from it, so it must", "die out to stay finite"});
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
          "n = " + std::to_string(n) + "   E = " + std::to_string(n * n) + " E_{1}", 15);
  }
}

// ---- Apparatus --------------------------------------------------------------

void DrawPhotoelectricTube() {
  SetLineStyle(SolidLn, 0, NormWidth);
  constexpr int kCathodeX = 220, kAnodeX = 420, kMidY = 305;
  SetColor(kInk);
  DrawRoundedFrame(180, 255, 460, 355, 12);
  Label(350, 270, "vacuum", kGrey);
  SetColor(kInk);
  // The cathode: a curved plate whose hollow, lit face turns to the anode;
  // its ends (where the wire leaves) are nearest the anode.
  const auto cathode_x = [](int d) { return kCathodeX - 13 + Round(d * d / 90.0); };
  SetLineStyle(SolidLn, 0, ThickWidth);
  for (int dy = -34; dy < 34; dy += 2) {
    Line(cathode_x(dy), kMidY + dy, cathode_x(dy + 2), kMidY + dy + 2);
  }
  Line(kAnodeX, kMidY - 18, kAnodeX, kMidY + 18);
  SetLineStyle(SolidLn, 0, NormWidth);
  Label(204, 245, "cathode", kInk, RightText);
  Label(kAnodeX - 20, 245, "anode", kInk);
  // Light comes in through the glass from above and falls on that face.
  for (int k = 0; k < 3; ++k) {
    const int d = -26 + 13 * k;
    WavyArrow(cathode_x(d) + 56, kMidY + d - 38, cathode_x(d) + 4, kMidY + d, 14, kViolet);
  }
  Label(cathode_x(-26) + 64, kMidY - 60, "light", kViolet);
  // Freed electrons fly to the anode.
  for (int k = 0; k < 3; ++k) {
    const int y = kMidY - 14 + 14 * k;
    SetColor(kBlue);
    SetFillStyle(SolidFill, kBlue);
    Bar(262 + 40 * k - 2, y - 2, 262 + 40 * k + 2, y + 2);
    Arrow(268 + 40 * k, y, 296 + 40 * k, y, kBlue);
  }
  Label(266, kMidY + 32, "electrons", kBlue);
  // The outer circuit: cathode, battery, ammeter, anode.
  SetColor(kInk);
  Line(kCathodeX, kMidY + 34, kCathodeX, 415);
  Line(kCathodeX, 415, 290, 415);
  Line(310, 415, 370, 415);
  Line(kAnodeX, kMidY + 18, kAnodeX, 415);
  Line(400, 415, kAnodeX, 415);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(310, 400, 310, 430);  // the long plate, positive, drives the anode
  SetLineStyle(SolidLn, 0, NormWidth);
  Line(290, 407, 290, 423);
  Circle(385, 415, 15);
  Label(385, 415, "A", kInk, CenterText);
  Label(266, 440, "battery", kInk);
  Label(405, 440, "ammeter", kInk);
}

// The wave picture's delay: very dim light, 1 mW per square metre, pouring
// into one atom's patch of potassium, (0.1 nm)^2, until it holds the work
// function; a photon frees an electron at once.
void DrawClassicalDelay() {
  constexpr double kIntensity = 1e-3, kArea = 1e-20, kWorkFunction = WorkFunctionEv("potassium");
  // The patch: waves arriving on the metal's surface, one atom's square marked.
  for (int k = 0; k < 3; ++k) {
    WavyArrow(30, 290 + 30 * k, 190, 290 + 30 * k, 14, kViolet);
  }
  Label(12, 266, "1 mW/m^{2}: very dim light", kViolet);
  SetFillStyle(SolidFill, kGrey);
  Bar(200, 262, 240, 418);
  SetColor(kInk);
  Rectangle(196, 336, 204, 344);
  Label(20, 396, "one atom's patch,", kInk);
  Label(20, 412, "(0.1 nm)^{2} = 10^{-20} m^{2}", kInk);
  Label(220, 430, "potassium", kGrey, CenterText);
  // Energy gathered against time.
  const double hours = quantum::ClassicalDelaySeconds(kWorkFunction, kIntensity, kArea) / 3600;
  const Chart c{310, 410, 290, 140, 0, 12, 0, 3};
  Axes(c, "time (hours)", "energy gathered (eV)");
  for (int h = 2; h <= 12; h += 2) TickX(c, h, std::to_string(h));
  for (int e = 1; e <= 3; ++e) TickY(c, e, std::to_string(e));
  Plot(
      c, [&](double h) { return kWorkFunction * h / hours; }, 0, 12, kBlue);
  DashedLine(c.X(0), c.Y(kWorkFunction), c.X(12), c.Y(kWorkFunction), kRed);
  Label(c.X(0.3), c.Y(kWorkFunction) + 10, "work function " + Fixed(kWorkFunction, 2) + " eV",
        kRed);
  Disc(c.X(hours), c.Y(kWorkFunction), 3, kBlue);
  Label(c.X(hours) - 8, c.Y(kWorkFunction) - 14, "wave: " + Fixed(hours, 1) + " hours", kBlue,
        RightText);
  Label(c.X(4), c.Y(0.6), "photons: electrons at once", kViolet);
}

// A 400 nm photon's energy on sodium: φ of it frees the electron, the rest is
// the electron's kinetic energy, all on one scale of electronvolts.
void DrawPhotonEnergySplit() {
  constexpr double kNm = 400, kWorkFunction = kSodiumWorkFunctionEv;
  constexpr int kBase = 420, kPerEv = 50;
  const double photon = PhotonEnergyEv(kNm);
  const double ke = MaxKineticEnergyEv(kNm, kWorkFunction);
  auto y_of = [](double ev) { return kBase - Round(ev * kPerEv); };
  // The metal's top electron and the level it must reach to be free.
  SetFillStyle(SolidFill, kGrey);
  Bar(150, kBase, 330, kBase + 12);
  Label(240, kBase + 22, "sodium", kGrey, CenterText);
  SetColor(kInk);
  Line(150, kBase, 420, kBase);
  DashedLine(150, y_of(kWorkFunction), 420, y_of(kWorkFunction), kInk);
  Label(144, kBase, "in the metal", kInk, RightText);
  Label(144, y_of(kWorkFunction), "free, at rest", kInk, RightText);
  Disc(196, kBase - 4, 4, kBlue);
  // The photon arrives and lifts the electron by h f.
  WavyArrow(176, 256, 190, kBase - 10, 12, kViolet);
  Label(166, 246, Fixed(kNm, 0) + " nm photon", kViolet, RightText);
  Arrow(230, kBase - 2, 230, y_of(photon), kViolet);
  Label(236, (kBase + y_of(photon)) / 2 + 30, "h f = " + Fixed(photon, 2) + " eV", kViolet);
  // Its two parts.
  Arrow(340, kBase - 2, 340, y_of(kWorkFunction) + 2, kRed);
  Arrow(340, y_of(kWorkFunction) + 2, 340, kBase - 2, kRed);
  Label(348, (kBase + y_of(kWorkFunction)) / 2, "φ = " + Fixed(kWorkFunction, 2) + " eV", kRed);
  Arrow(400, y_of(kWorkFunction) - 2, 400, y_of(photon), kBlue);
  Label(406, (y_of(kWorkFunction) + y_of(photon)) / 2, "KE = " + Fixed(ke, 2) + " eV", kBlue);
  SetColor(kViolet);
  Line(220, y_of(photon), 410, y_of(photon));
  Label(460, 300, "h f = φ + KE:", kInk);
  Label(460, 318, Fixed(photon, 2) + " = " + Fixed(kWorkFunction, 2) + " + " + Fixed(ke, 2) + " eV",
        kInk);
  Label(460, 346, "so V_{stop} = " + Fixed(ke, 2) + " V", kInk);
}

void DrawXRayTube() {
  SetLineStyle(SolidLn, 0, NormWidth);
  constexpr int kBeamY = 310;
  SetColor(kInk);
  DrawRoundedFrame(150, 262, 470, 358, 14);
  // The heated filament, its heater supply leaving to the left.
  SetColor(kRed);
  MoveTo(190, kBeamY - 18);
  for (int k = 1; k <= 6; ++k) LineTo(k % 2 ? 198 : 190, kBeamY - 18 + 6 * k);
  SetColor(kInk);
  Line(190, kBeamY - 18, 120, kBeamY - 18);
  Line(190, kBeamY + 18, 120, kBeamY + 18);
  Label(40, kBeamY, "heater", kInk);
  Label(156, 250, "heated cathode (-)", kInk);
  // The anode: a copper rod whose slanted face is the target.
  SetColor(kInk);
  SetFillStyle(SolidFill, 6);
  Bar(430, kBeamY - 12, 520, kBeamY + 12);
  // The slanted face turns down towards the tube's window.
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(410, kBeamY - 12, 430, kBeamY + 12);
  SetLineStyle(SolidLn, 0, NormWidth);
  Line(410, kBeamY - 12, 430, kBeamY - 12);
  Label(400, 250, "target anode (+)", kInk);
  // Electrons across the gap, X rays out through the tube's wall.
  SetLineStyle(SolidLn, 0, NormWidth);
  Arrow(205, kBeamY, 412, kBeamY, kBlue);
  Label(260, kBeamY - 10, "electrons", kBlue);
  // The rays leave the face through a thin window in the tube's wall and stop
  // short of the supply's return wire below it.
  SetColor(kCyan);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(350, 358, 420, 358);
  SetLineStyle(SolidLn, 0, NormWidth);
  Label(428, 368, "window", kCyan);
  for (int k = 0; k < 3; ++k) WavyArrow(418, kBeamY + 4, 340 + 30 * k, 390, 10, kViolet);
  Label(300, 380, "X rays", kViolet, RightText);
  // The high-voltage supply between cathode and anode.
  SetColor(kInk);
  Rectangle(40, 380, 150, 420);
  Label(95, 393, "high voltage", kInk, CenterText);
  Label(95, 408, "30 kV", kRed, CenterText);
  SetColor(kInk);  // the labels leave their own colour set
  Line(120, kBeamY + 18, 120, 380);
  Line(150, 400, 560, 400);
  Line(560, 400, 560, kBeamY);
  Line(520, kBeamY, 560, kBeamY);
}

// Copper's K, L and M levels to scale, with the two jumps into a K hole; beside
// them the shells of the atom itself.
void DrawKShellLevels() {
  SetLineStyle(SolidLn, 0, NormWidth);
  // Binding energies of copper in keV: K, L3 and M3.
  constexpr double kK = 8.979, kL = 0.9327, kM = 0.0751;
  // The atom: nucleus, three shells, a hole in K and the electrons falling in.
  constexpr int kCx = 140, kCy = 345;
  SetColor(kInk);
  SetFillStyle(SolidFill, kRed);
  Bar(kCx - 3, kCy - 3, kCx + 3, kCy + 3);
  for (int r : {28, 56, 84}) Circle(kCx, kCy, r);
  Label(kCx + 10, kCy + 34, "K", kInk);
  Label(kCx + 10, kCy + 62, "L", kInk);
  Label(kCx + 10, kCy + 90, "M", kInk);
  SetColor(kBlue);
  Circle(kCx, kCy - 28, 4);  // the hole
  Arrow(kCx, kCy - 28, kCx + 70, kCy - 80, kBlue);
  Label(kCx + 66, kCy - 92, "knocked out", kBlue);
  Arrow(kCx - 56, kCy, kCx - 5, kCy - 25, kRed);
  Arrow(kCx - 60, kCy - 60, kCx - 7, kCy - 29, kGreen);
  // Each falling electron sends out its photon, the X ray of its line.
  WavyArrow(kCx - 56, kCy - 8, kCx - 118, kCy - 58, 8, kRed);
  Label(10, kCy - 70, "K-alpha", kRed);
  WavyArrow(kCx - 52, kCy - 70, kCx - 74, kCy - 102, 8, kGreen);
  Label(kCx - 66, kCy - 105, "K-beta", kGreen);

  // The level diagram, energies to scale below zero.
  const Chart c{300, 430, 200, 175, 0, 1, -9.5, 0};
  const auto level = [&](double binding, const char* name) {
    SetColor(kInk);
    Line(c.X(0), c.Y(-binding), c.X(1), c.Y(-binding));
    Label(c.X(1) + 6, c.Y(-binding), name, kInk);
  };
  level(kK, "K  -8.98 keV");
  level(kL, "L  -0.93 keV");
  level(kM, "M  -0.08 keV");
  Arrow(c.X(0.3), c.Y(-kL), c.X(0.3), c.Y(-kK), kRed);
  Arrow(c.X(0.7), c.Y(-kM), c.X(0.7), c.Y(-kK), kGreen);
  Label(c.X(0.3) + 6, c.Y(-4.8), "K-alpha", kRed);
  Label(c.X(0.3) + 6, c.Y(-5.6), Fixed(kK - kL, 2) + " keV", kRed);
  Label(c.X(0.7) + 6, c.Y(-3.0), "K-beta", kGreen);
  Label(c.X(0.7) + 6, c.Y(-3.8), Fixed(kK - kM, 2) + " keV", kGreen);
  Label(c.X(0), c.Y(0) - 10, "copper, Z = 29", kInk);
}

// A 71.1 pm photon scattered through 60 degrees; the electron's direction is
// the one energy and momentum conservation give.
void DrawComptonCollision() {
  SetLineStyle(SolidLn, 0, NormWidth);
  constexpr int kX = 300, kY = 370, kOut = 135;
  constexpr double kTheta = 60, kWavelength = 71.1;
  const double recoil = RecoilAngleDeg(kWavelength, kTheta) * kPi / 180;
  const double theta = kTheta * kPi / 180;
  WavyArrow(60, kY, kX - 8, kY, 12, kViolet);
  Label(90, kY + 18, "photon, wavelength λ", kViolet);
  SetColor(kGrey);
  Line(kX, kY, kX + 200, kY);
  // The scattered wave is drawn 42 % longer so that the change shows; the true
  // one, 1.7 % here, is said beside it.
  WavyArrow(kX + 8, kY - 5, kX + Round(kOut * std::cos(theta)), kY - Round(kOut * std::sin(theta)),
            17, kViolet);
  Label(kX + 80, kY - 122, "scattered photon, λ' > λ", kViolet);
  Label(
      kX + 80, kY - 108,
      "(change exaggerated: really " + Fixed(100 * ComptonShiftPm(kTheta) / kWavelength, 1) + " %",
      kViolet);
  Label(kX + 80, kY - 94,
        "for " + Fixed(kWavelength, 1) + " pm X rays at " + Fixed(kTheta, 0) + "°)", kViolet);
  Arrow(kX + 4, kY + 4, kX + Round(70 * std::cos(recoil)), kY + Round(70 * std::sin(recoil)),
        kBlue);
  Label(kX + 44, kY + 62, "recoiling electron", kBlue);
  SetColor(kBlue);
  SetFillStyle(SolidFill, kBlue);
  Bar(kX - 3, kY - 3, kX + 3, kY + 3);
  Label(kX - 78, kY - 16, "electron", kBlue);
  // The angle's arc.
  SetColor(kInk);
  Arc(kX, kY, 0, static_cast<int>(kTheta), 50);
  Label(kX + 54, kY - 18, "θ = 60°", kInk);
  Label(kX + 50, kY + 26, "φ = " + Fixed(recoil * 180 / kPi, 0) + "°", kBlue);
}

// ---- Graphs -------------------------------------------------------------------

void DrawStoppingVoltages() {
  SetLineStyle(SolidLn, 0, NormWidth);
  const Chart c{110, 420, 330, 158, 4, 16, 0, 5};
  Axes(c, 2, 0, 1, 0, "frequency f (10^{14} Hz)", "V_{stop} (V)");
  struct MetalLine {
    const char* name;
    double work_function;
    int colour;
  };
  constexpr MetalLine kShown[] = {{"sodium, φ = 2.75 eV", kSodiumWorkFunctionEv, kBlue},
                                  {"zinc, φ = 4.33 eV", WorkFunctionEv("zinc"), kRed}};
  int y = 300;
  for (const MetalLine& m : kShown) {
    const double threshold = ThresholdFrequencyThz(m.work_function) / 100;
    Plot(
        c, [&](double f) { return StoppingLineV(f * 100, m.work_function); }, threshold, 16,
        m.colour);
    Label(450, y, m.name, m.colour);
    Label(450, y + 16, "threshold " + Fixed(threshold, 1) + "×10^{14} Hz", m.colour);
    y += 40;
  }
  // The worked problem: 400 nm light on sodium.
  const double f400 = FrequencyThz(400) / 100;
  const int px = c.X(f400), py = c.Y(StoppingVoltageV(400, kSodiumWorkFunctionEv));
  SetColor(kInk);
  Circle(px, py, 3);
  // Above and left of the point, clear of the rising line.
  const std::string volts = Fixed(StoppingVoltageV(400, kSodiumWorkFunctionEv), 2) + " V";
  Label(px - 8 - LabelWidth("400 nm"), py - 26, "400 nm", kInk);
  Label(px - 8 - LabelWidth(volts), py - 12, volts, kInk);
  Label(450, y + 10, "slope h/e =", kInk);
  Label(450, y + 26, "4.14×10^{-15} V/Hz", kInk);
}

// Two tube voltages on a molybdenum target: Kramers' continuum and the K lines,
// whose strength grows as (V/20.0 kV − 1)^1.67 above the K edge.
void DrawBremsstrahlungSpectra() {
  SetLineStyle(SolidLn, 0, NormWidth);
  constexpr double kKAlpha = 71.1, kKBeta = 63.2, kKEdgeKv = 20.0;
  const Chart c{90, 420, 400, 158, 20, 120, 0, 1.05};
  Axes(c, 20, 0, 0, 0, "wavelength (pm)", "intensity");
  const double scale = 0.45 / quantum::KramersIntensity(1.5 * quantum::CutoffWavelengthPm(35), 35);
  struct Voltage {
    double kv;
    int colour;
  };
  constexpr Voltage kVoltages[] = {{35, kBlue}, {25, kRed}};
  int y = 270;
  for (const Voltage& v : kVoltages) {
    const double line = std::pow(v.kv / kKEdgeKv - 1, 1.67);
    const auto spectrum = [&](double pm) {
      const auto peak = [pm](double at) { return std::exp(-(pm - at) * (pm - at) / 0.5); };
      return scale * quantum::KramersIntensity(pm, v.kv) +
             line * (peak(kKAlpha) + 0.25 * peak(kKBeta));
    };
    const double cutoff = quantum::CutoffWavelengthPm(v.kv);
    Plot(c, spectrum, cutoff, 120, v.colour);
    Label(500, y, Fixed(v.kv, 0) + " kV: cut-off", v.colour);
    Label(500, y + 14, Fixed(cutoff, 1) + " pm", v.colour);
    y += 38;
  }
  Label(c.X(kKAlpha) + 6, c.Y(0.85), "K-alpha", kInk);
  Label(c.X(kKBeta) - 56, c.Y(0.62), "K-beta", kInk);
  Label(500, y + 4, "molybdenum", kInk);
  Label(500, y + 18, "target", kInk);
}

// Moseley's line against measured K-alpha lines (NIST, keV).
void DrawMoseleyPlot() {
  SetLineStyle(SolidLn, 0, NormWidth);
  struct Element {
    const char* symbol;
    int z;
    double kev;
  };
  constexpr Element kMeasured[] = {{"Al", 13, 1.4867},  {"Ca", 20, 3.6917},  {"Fe", 26, 6.4038},
                                   {"Cu", 29, 8.0478},  {"Zr", 40, 15.7751}, {"Mo", 42, 17.4793},
                                   {"Ag", 47, 22.1629}, {"Sn", 50, 25.2713}};
  const Chart c{110, 420, 360, 155, 10, 50, 0, 2.5};
  Axes(c, 5, 0, 0.5, 1, "atomic number Z", "√f  (10^{9} Hz^{1/2})");
  Plot(
      c, [](double z) { return quantum::MoseleyRootFrequency(z) / 1e9; }, 10, 50, kBlue);
  for (const Element& e : kMeasured) {
    const int x = c.X(e.z), y = c.Y(std::sqrt(e.kev * 1000 / constants::kPlanckEv) / 1e9);
    SetColor(kRed);
    Line(x - 3, y - 3, x + 3, y + 3);
    Line(x - 3, y + 3, x + 3, y - 3);
    const bool below =
        &e - kMeasured == 5 || &e - kMeasured == 7;  // Mo and Sn crowd their neighbours
    Label(below ? x + 6 : x - 8, below ? y + 10 : y - 14, e.symbol, kRed);
  }
  // Element 43 was still missing in 1913: the law says where its line lies.
  constexpr int kMissing = 43;
  SetColor(kInk);
  Circle(c.X(kMissing), c.Y(quantum::MoseleyRootFrequency(kMissing) / 1e9), 3);
  Label(480, 300, "line: Moseley's law", kBlue);
  Label(480, 318, "x: measured K-alpha", kRed);
  Label(480, 342, "o: Z = 43, a gap:", kInk);
  Label(480, 358, "missing in 1913", kInk);
}

void DrawComptonShiftCurve() {
  SetLineStyle(SolidLn, 0, NormWidth);
  const Chart c{110, 418, 300, 150, 0, 180, 0, 5};
  Axes(c, 45, 0, 1, 0, "scattering angle θ (degrees)", "Δλ (pm)");
  Plot(c, ComptonShiftPm, 0, 180, kBlue);
  for (const double angle : {90.0, 180.0}) {
    const int x = c.X(angle), y = c.Y(ComptonShiftPm(angle));
    SetColor(kInk);
    Circle(x, y, 3);
    const std::string text = Fixed(ComptonShiftPm(angle), 2) + " pm";
    // Left of and above the point, where the rising curve leaves room.
    Label(angle < 180 ? x - 8 - LabelWidth(text) : x - 30, y - 12, text, kInk);
  }
  LabelLines(440, 330, 16, kInk,
             {"Δλ is the same for", "every wavelength:", "it matters only for", "short X rays."});
}

namespace {

// One spectrum of molybdenum K-alpha scattered at the angle: the line at
// 71.1 pm from tightly bound electrons and the shifted, wider line from the
// loose ones, on a wavelength axis from 69 to 77 pm; the answer is the shifted
// line's wavelength.
constexpr double kMolybdenumKAlphaPm = 71.1;
double ComptonPanel(const Chart& c, int angle) {
  const double shifted = kMolybdenumKAlphaPm + ComptonShiftPm(angle);
  SetColor(kInk);
  Line(c.left, c.bottom, c.left + c.width, c.bottom);
  for (double pm = 70; pm <= 76; pm += 2) {
    Line(c.X(pm), c.bottom, c.X(pm), c.bottom + 4);
    Label(c.X(pm), c.bottom + 12, Fixed(pm, 0), kInk, CenterText);
  }
  const auto intensity = [&](double pm) {
    const double a = pm - kMolybdenumKAlphaPm, b = pm - shifted;
    // Straight through, no electron recoils: one line, of the full strength.
    if (angle == 0) return std::exp(-a * a / 0.08);
    return 0.5 * std::exp(-a * a / 0.08) + 0.8 * std::exp(-b * b / 0.18);
  };
  Plot(c, intensity, 69, 77, kBlue);
  return shifted;
}

}  // namespace

// Scattered molybdenum K-alpha at four angles.
void DrawComptonSpectra() {
  SetLineStyle(SolidLn, 0, NormWidth);
  constexpr int kAngles[] = {0, 45, 90, 135};
  for (int k = 0; k < 4; ++k) {
    const Chart c{30 + 152 * k, 410, 125, 120, 69, 77, 0, 1.1};
    const double shifted = ComptonPanel(c, kAngles[k]);
    Label(c.left + c.width / 2, 270, std::to_string(kAngles[k]) + "°", kInk, CenterText);
    if (kAngles[k] > 0) Label(c.X(shifted) + 4, c.Y(0.8) - 4, Fixed(shifted, 1), kRed);
  }
  Label(30, 248, "intensity (heights schematic)", kInk);
  Label(30, 436, "wavelength (pm); the left peak is 71.1 pm in every panel", kInk);
}

// The quiz's spectrum: one angle, not named, with both peaks' wavelengths.
void DrawQuizComptonSpectrum() {
  SetLineStyle(SolidLn, 0, NormWidth);
  const Chart c{380, 280, 240, 120, 69, 77, 0, 1.1};
  const double shifted = ComptonPanel(c, 90);
  Label(c.X(kMolybdenumKAlphaPm) - 6, c.Y(0.5) - 10, Fixed(kMolybdenumKAlphaPm, 1), kRed,
        RightText);
  Label(c.X(shifted) + 6, c.Y(0.8) - 6, Fixed(shifted, 1), kRed);
  Label(c.left, 140, "X rays scattered by carbon", kInk);
  Label(c.left + c.width / 2, 308, "wavelength (pm)", kInk, CenterText);
}

// The quiz's photoelectric line: zinc's stopping voltage against frequency,
// its threshold marked where it meets the axis.
void DrawQuizZincLine() {
  SetLineStyle(SolidLn, 0, NormWidth);
  constexpr double kZincEv = WorkFunctionEv("zinc");
  const Chart c{400, 280, 200, 120, 4, 16, 0, 5};
  Axes(c, 4, 0, 1, 0, "frequency f (10^{14} Hz)", "V_{stop} (V)");
  const double threshold = ThresholdFrequencyThz(kZincEv) / 100;
  Plot(
      c, [&](double f) { return StoppingLineV(f * 100, kZincEv); }, threshold, 16, kRed);
  SetColor(kInk);
  Circle(c.X(threshold), c.bottom, 3);
  Label(c.X(threshold) - 8, c.bottom - 12, "f_{0} = " + Fixed(threshold, 1), kInk, RightText);
  Label(c.X(13), c.Y(3.5), "zinc", kRed, RightText);
}

// Photons arrive one at a time, each at a place drawn from the two-slit
// intensity: few look random, many show the fringes.
void DrawDoubleSlitDots() {
  SetLineStyle(SolidLn, 0, NormWidth);
  constexpr int kLeft = 150, kWidth = 460, kFringe = 30;
  constexpr int kCounts[] = {30, 300, 3000};
  Dice dice{20240611u};
  for (int k = 0; k < 3; ++k) {
    const int top = 242 + 48 * k;
    SetColor(kInk);
    Rectangle(kLeft, top, kLeft + kWidth, top + 40);
    Label(20, top + 20, std::to_string(kCounts[k]) + " photons", kInk);
    for (int placed = 0; placed < kCounts[k];) {
      const double x = (dice.Next() - 0.5) * kWidth;
      if (dice.Next() > quantum::DoubleSlitIntensity(x / kFringe)) continue;
      PutPixel(kLeft + kWidth / 2 + Round(x), top + 2 + Round(dice.Next() * 36), kInk);
      ++placed;
    }
  }
  const Chart c{kLeft, 440, kWidth, 40, -kWidth / 2.0, kWidth / 2.0, 0, 1};
  Plot(
      c, [](double x) { return quantum::DoubleSlitIntensity(x / kFringe); }, c.x0, c.x1, kBlue);
  Label(20, 420, "wave intensity", kBlue);
}

// Davisson and Germer's experiment: 54 V electrons straight down onto nickel,
// and around the point they strike the scattered intensity as a polar curve,
// its radius in each direction the intensity the surface rows give.
void DrawElectronDiffraction() {
  SetLineStyle(SolidLn, 0, NormWidth);
  constexpr int kX = 320, kY = 412, kRadius = 150, kRows = 4;
  constexpr double kSpacing = 0.215;
  const double wavelength = quantum::ElectronWavelengthNm(54);
  // The crystal: its top rows of atoms, d apart.
  SetColor(kGrey);
  SetFillStyle(SolidFill, kGrey);
  for (int row = 0; row < 2; ++row) {
    for (int x = kX - 144; x <= kX + 144; x += 24) {
      Bar(x - 2, kY + 4 + 12 * row, x + 2, kY + 8 + 12 * row);
    }
  }
  Label(kX + 160, kY + 6, "nickel crystal,", kInk);
  Label(kX + 160, kY + 22, "d = 0.215 nm", kInk);
  // The beam, and the intensity scattered back into each direction.
  Arrow(kX, 242, kX, kY, kBlue);
  Label(kX + 6, 248, "54 V electrons, λ = " + Fixed(wavelength, 3) + " nm", kBlue);
  SetColor(kRed);
  bool pen_down = false;
  for (int d = -90; d <= 90; ++d) {
    const double r = kRadius * quantum::SurfaceScattering(d, wavelength, kSpacing, kRows);
    const int x = kX + Round(r * std::sin(d * kPi / 180)),
              y = kY - Round(r * std::cos(d * kPi / 180));
    if (pen_down)
      LineTo(x, y);
    else
      MoveTo(x, y);
    pen_down = true;
  }
  // The first-order peak, d sin θ = λ, on the right.
  const double peak = std::asin(wavelength / kSpacing);
  SetColor(kGrey);
  Line(kX, kY, kX + Round(1.15 * kRadius * std::sin(peak)),
       kY - Round(1.15 * kRadius * std::cos(peak)));
  Label(kX + Round(1.15 * kRadius * std::sin(peak)) + 6,
        kY - Round(1.15 * kRadius * std::cos(peak)),
        "θ = " + Fixed(peak * 180 / kPi, 0) + "°: d sin θ = λ", kInk);
  Label(kX + Round(1.15 * kRadius * std::sin(peak)) + 6,
        kY - Round(1.15 * kRadius * std::cos(peak)) + 16, "(measured: 50°)", kInk);
  LabelLines(20, 290, 16, kRed,
             {"scattered intensity,", "strongest where", "d sin θ = n λ:", "n = 0 and 1"});
}

// State n = 2 of a box: psi changes sign, its square does not; the shaded area
// between 0.1 L and 0.3 L is the chance of finding the particle there.
void DrawProbabilityDensity() {
  SetLineStyle(SolidLn, 0, NormWidth);
  constexpr double kA = 0.1, kB = 0.3;
  const auto psi = [](double x) { return std::sqrt(2.0) * std::sin(2 * kPi * x); };
  const Chart wave{50, 350, 240, 100, 0, 1, -1.6, 1.6};
  const Chart density{360, 412, 240, 140, 0, 1, 0, 2.2};
  SetColor(kInk);
  Line(wave.left, wave.Y(0), wave.left + wave.width, wave.Y(0));
  Line(wave.left, wave.bottom, wave.left, wave.bottom - wave.height);
  Label(wave.left + 8, wave.bottom - wave.height - 8, "ψ(x)", kBlue);
  Plot(wave, psi, 0, 1, kBlue);
  Label(wave.left, wave.bottom + 20, "ψ < 0 beyond L/2; |ψ|^{2} never is", kInk);
  Axes(density, 0.5, 1, 0, 0, "x / L", "|ψ(x)|^{2}");
  SetColor(kGreen);
  for (int px = density.X(kA); px <= density.X(kB); px += 2) {
    const double x = (px - density.left) / static_cast<double>(density.width);
    Line(px, density.bottom - 1, px, density.Y(psi(x) * psi(x)));
  }
  Plot(
      density, [&](double x) { return psi(x) * psi(x); }, 0, 1, kRed);
  Label(density.X(kB) + 6, density.Y(1.9), "P = " + Fixed(quantum::BoxProbability(2, kA, kB), 2),
        kGreen);
}

// Two packets built like the wave packet of the page before: a narrow spread
// of wave numbers gives a wide packet, a wide spread a narrow one.
void DrawUncertaintyPackets() {
  SetLineStyle(SolidLn, 0, NormWidth);
  struct Packet {
    double spread;  // of the wave numbers, per pixel
    const char* name;
    const char* result;
  };
  constexpr Packet kPackets[] = {{0.012, "few wave numbers:", "wide Δx, small Δp"},
                                 {0.04, "many wave numbers:", "narrow Δx, large Δp"}};
  constexpr double kWaveNumber = 0.3;
  for (int k = 0; k < 2; ++k) {
    const Chart c{40 + 300 * k, 390, 260, 110, -130, 130, -1.05, 1.05};
    const double spread = kPackets[k].spread;
    const auto packet = [spread](double x) {
      double sum = 0, weight = 0;
      for (int j = -8; j <= 8; ++j) {
        const double w = std::exp(-(j * j) / 8.0);
        sum += w * std::cos((kWaveNumber + j * spread / 2) * x);
        weight += w;
      }
      return sum / weight;
    };
    SetColor(kGrey);
    Line(c.left, c.Y(0), c.left + c.width, c.Y(0));
    Plot(c, packet, c.x0, c.x1, kBlue);
    Label(c.left + c.width / 2, 412, kPackets[k].name, kInk, CenterText);
    Label(c.left + c.width / 2, 428, kPackets[k].result, kInk, CenterText);
  }
}

// E = ħ²k²/2m for a free electron: a smooth curve, every k allowed. The dots are
// the only states of a 1 nm box, k = nπ/L.
void DrawFreeParticleEnergy() {
  SetLineStyle(SolidLn, 0, NormWidth);
  const Chart c{110, 418, 320, 158, 0, 16, 0, 10};
  Axes(c, 4, 0, 2, 0, "wave number k (1/nm)", "E (eV)");
  const auto energy = quantum::FreeElectronEnergyEv;
  Plot(c, energy, 0, 16, kBlue);
  SetColor(kRed);
  for (int n = 1; kPi * n <= 16; ++n) Circle(c.X(kPi * n), c.Y(energy(kPi * n)), 3);
  Label(450, 300, "free electron: any E", kBlue);
  Label(450, 318, "o: electron in a 1 nm", kRed);
  Label(450, 334, "box, k = nπ/L only", kRed);
}

// The parabola V = ½ m ω² x², its first four levels (n + ½)ħω and each level's
// wave function drawn about it, x in units of sqrt(ħ/mω).
void DrawOscillatorLevels() {
  SetLineStyle(SolidLn, 0, NormWidth);
  const Chart c{150, 440, 300, 195, -3.6, 3.6, 0, 4.6};
  SetColor(kInk);
  Plot(
      c, [](double x) { return x * x / 2; }, c.x0, c.x1, kInk);
  Line(c.X(0), c.bottom, c.X(0), c.bottom + 4);
  for (int n = 0; n <= 3; ++n) {
    const double energy = n + 0.5;
    const double turning = std::sqrt(2 * energy);
    SetColor(kGrey);
    Line(c.X(-turning), c.Y(energy), c.X(turning), c.Y(energy));
    Plot(
        c, [n, energy](double x) { return energy + 0.55 * quantum::OscillatorWave(n, x); }, c.x0,
        c.x1, kBlue);
    const std::string name = n == 0 ? "½" : std::to_string(2 * n + 1) + "/2";
    Label(c.left + c.width + 14, c.Y(energy), "n = " + std::to_string(n) + "   E = " + name + " ħω",
          kInk);
  }
  Label(20, 300, "V = ½ m ω^{2} x^{2}", kInk);
  Label(20, 318, "spacing ħω", kInk);
}
