// SPDX-License-Identifier: GPL-2.0-or-later
// The drawings of the ATOMS pages: field waves, the dipole, the spectrum,
// hydrogen's lines, levels and orbitals, shells and configurations, transitions
// and the helium-neon laser, computed from physics/atoms.h and the
// laser cavity. Drawing kit and graphics library only.
#include "shell/topics/drawings_atoms.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "physics/atoms.h"
#include "physics/constants.h"
#include "physics/light.h"
#include "platform/graph.h"
#include "platform/pacing.h"
#include "platform/random.h"
#include "shell/topics/laser_cavity.h"
#include "toolkit/drawing_kit.h"

using namespace drawing_kit;

using std::numbers::pi;

// ---- ELECTROMAGNETIC WAVES -------------------------------------------------

// E along y and B along z, drawn in oblique view: z runs down to the left,
// steeply enough that B's curve never turns back on itself in the picture
// (its slope kZx·kAmplitude·2π/kWavelength stays well under one).
void DrawEmWave() {
  constexpr int kLeft = 80, kRight = 560, kAxisY = 340, kAmplitude = 70;
  constexpr double kWavelength = 240, kZx = -0.35, kZy = 0.5;
  SetColor(15);
  Line(kLeft, kAxisY, kRight + 20, kAxisY);
  Arrow(kRight, kAxisY, kRight + 40, kAxisY, 15);
  Label(kRight + 44, kAxisY, "c", 15);
  for (int x = kLeft; x <= kRight; x += 10) {
    const double phase = std::sin(2 * pi * (x - kLeft) / kWavelength);
    SetColor(12);
    Line(x, kAxisY, x, kAxisY - Round(kAmplitude * phase));
    SetColor(9);
    Line(x, kAxisY, x + Round(kZx * kAmplitude * phase), kAxisY + Round(kZy * kAmplitude * phase));
  }
  for (int field = 0; field < 2; ++field) {
    SetColor(field == 0 ? 4 : 1);
    SetLineStyle(SolidLn, 0, ThickWidth);
    for (int x = kLeft; x <= kRight; ++x) {
      const double a = kAmplitude * std::sin(2 * pi * (x - kLeft) / kWavelength);
      const int px = field == 0 ? x : x + Round(kZx * a);
      const int py = field == 0 ? kAxisY - Round(a) : kAxisY + Round(kZy * a);
      if (x == kLeft)
        MoveTo(px, py);
      else
        LineTo(px, py);
    }
    SetLineStyle(SolidLn, 0, NormWidth);
  }
  const int crest = kLeft + Round(kWavelength / 4);
  Label(crest + 14, kAxisY - kAmplitude - 9, "E (electric field)", 4);
  Label(kLeft - 30, kAxisY + Round(kZy * kAmplitude) + 24, "B (magnetic field)", 1);
  // One wavelength marked between two crests of E.
  const int next = crest + Round(kWavelength);
  SetColor(15);
  Line(crest, kAxisY - kAmplitude - 22, next, kAxisY - kAmplitude - 22);
  Line(crest, kAxisY - kAmplitude - 27, crest, kAxisY - kAmplitude - 17);
  Line(next, kAxisY - kAmplitude - 27, next, kAxisY - kAmplitude - 17);
  Label((crest + next) / 2, kAxisY - kAmplitude - 30, "λ", 15, CenterText);
}

// A rod driven at its centre, the crests of E going out from it (strength
// sin θ from the rod's axis), and the power pattern sin²θ beside it.
void DrawDipoleAntenna() {
  // The rod is half a wavelength long, the crests one wavelength apart, to scale.
  constexpr int kX = 200, kY = 340, kLambda = 48, kRodHalf = kLambda / 4, kGap = 3;
  SetColor(kInk);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(kX, kY - kRodHalf, kX, kY - kGap);
  Line(kX, kY + kGap, kX, kY + kRodHalf);
  SetLineStyle(SolidLn, 0, NormWidth);
  // The driving circuit feeds the rod's two halves at its centre.
  Circle(kX - 30, kY, 7);
  LabelOn(kX - 30, kY, "~", kInk, CenterText);
  Line(kX - 23, kY - kGap, kX, kY - kGap);
  Line(kX - 23, kY + kGap, kX, kY + kGap);
  Label(kX + 8, kY - kRodHalf - 6, "λ/2", kInk);
  for (int k = 1; k <= 4; ++k) {
    const int r = kLambda * k;
    for (int degrees = 0; degrees < 360; ++degrees) {
      const double theta = degrees * pi / 180,
                   next = (degrees + 1) * pi / 180;  // from the rod, upward
      const double strength = std::abs(std::sin(theta));
      if (strength < 0.3) continue;
      SetColor(strength > 0.8 ? 4 : strength > 0.55 ? 12 : 13);
      // The crests are spheres about the rod: circles in this plane, cut off
      // above the drawing's top and clear of the caption below.
      const int y1 = kY - Round(r * std::cos(theta)), y2 = kY - Round(r * std::cos(next));
      if (std::min(y1, y2) < 250 || std::max(y1, y2) > 418) continue;
      Line(kX + Round(r * std::sin(theta)), y1, kX + Round(r * std::sin(next)), y2);
    }
  }
  Label(kX + 5 * kLambda / 2, kY - 8, "λ", kRed, CenterText);
  Label(kX - 10, 430, "crests of E, one λ apart: red where", kInk, CenterText);
  Label(kX - 10, 444, "strongest, paler towards the rod's line", kInk, CenterText);
  // Radiated power in each direction.
  constexpr int kPx = 500, kPy = 330, kPr = 90;
  SetColor(8);
  Line(kPx, kPy - 60, kPx, kPy + 60);
  SetColor(1);
  for (int degrees = 0; degrees <= 360; ++degrees) {
    const double theta = degrees * pi / 180;
    const double r = kPr * std::pow(std::sin(theta), 2);
    const int x = kPx + Round(r * std::sin(theta)), y = kPy - Round(r * std::cos(theta));
    if (degrees == 0)
      MoveTo(x, y);
    else
      LineTo(x, y);
  }
  Label(kPx, kPy - 72, "rod's direction", 8, CenterText);
  Label(kPx, 410, "power sent out at angle θ", 1, CenterText);
  Label(kPx, 428, "from the rod grows as sin^{2}θ", 1, CenterText);
}

// Frequency against wavelength, both on log scales: c = f λ is a straight
// line of slope -1, here through three waves worked out from c, with the
// photon energy h f on a scale of its own at the right.
void DrawFrequencyWavelengthChart() {
  using constants::kLightSpeed;
  using constants::kPlanckEv;
  SetLineStyle(SolidLn, 0, NormWidth);
  const Chart c{130, 405, 300, 135, -11, 3, 5, 20};  // log10 λ (m), log10 f (Hz)
  AxisLines(c);
  Label(c.left - 10, c.bottom - c.height - 18, "frequency f (Hz)", kInk);
  Label(c.left + c.width / 2, c.bottom + 33, "wavelength λ (m)", kInk, CenterText);
  // Powers of ten set a little lower than plain ticks, their raised figures
  // clear of the tick.
  SetColor(kInk);
  for (int p = -10; p <= 2; p += 4) {
    Line(c.X(p), c.bottom, c.X(p), c.bottom + 4);
    Label(c.X(p), c.bottom + 16, "10^{" + std::to_string(p) + "}", kInk, CenterText);
  }
  for (int p = 5; p <= 20; p += 5) TickY(c, p, "10^{" + std::to_string(p) + "}");
  Plot(
      c, [](double log_m) { return std::log10(kLightSpeed) - log_m; },
      std::max(c.x0, std::log10(kLightSpeed) - c.y1), c.x1, kBlue);
  // The photon energy h f beside the frequency: the same line read in eV.
  const int right = c.left + c.width;
  SetColor(kInk);
  Line(right, c.bottom, right, c.bottom - c.height);
  constexpr struct {
    int power;
    const char* name;
  } kEnergies[] = {{-6, "1 μeV"}, {-3, "1 meV"}, {0, "1 eV"}, {3, "1 keV"}, {6, "1 MeV"}};
  for (const auto& e : kEnergies) {
    const int y = c.Y(e.power - std::log10(kPlanckEv));
    Line(right, y, right + 4, y);
    Label(right + 8, y, e.name, kInk);
  }
  Label(right - 40, c.bottom - c.height - 18, "h f", kInk);
  // Each wave given by what it is known by, the other worked out from c.
  struct Wave {
    const char* name;
    double metres, hertz;
    int colour;
  };
  const Wave waves[] = {{"FM radio 100 MHz", kLightSpeed / 100e6, 100e6, kInk},
                        {"green 550 nm", 550e-9, kLightSpeed / 550e-9, kGreen},
                        {"X ray 0.1 nm", 0.1e-9, kLightSpeed / 0.1e-9, kViolet}};
  for (const Wave& w : waves) {
    const int x = c.X(std::log10(w.metres)), y = c.Y(std::log10(w.hertz));
    Disc(x, y, 3, w.colour);
    const std::string other = w.name[0] == 'F'   ? Fixed(w.metres, 2) + " m"
                              : w.name[0] == 'g' ? Scientific(w.hertz, 3) + " Hz"
                                                 : Scientific(w.hertz, 2) + " Hz";
    // Off the falling line, where the chart is empty: above and right of it,
    // or for the long wave, in one line below and left of it.
    if (w.metres >= 1) {
      Label(x - 8, y + 10, std::string(w.name) + ", " + other, w.colour, RightText);
    } else if (w.metres < 1e-9) {
      Label(x + 10, y - 10, std::string(w.name) + ", " + other, w.colour);
    } else {
      Label(x + 8, y - 28, w.name, w.colour);
      Label(x + 8, y - 10, other, w.colour);
    }
  }
  LabelLines(500, 300, 16, kInk,
             {"c = f λ:", "ten times the", "wavelength, a", "tenth of the", "frequency"});
}

// Wavelengths on a scale of powers of ten, long waves at the left, and the
// visible band spread out below in its colours.
void DrawEmSpectrum() {
  constexpr int kLeft = 40, kRight = 600, kTop = 268, kBottom = 290;
  constexpr double kLongestPower = 4, kShortestPower = -14;
  auto x_of = [](double metres) {
    return kLeft + Round((kLongestPower - std::log10(metres)) / (kLongestPower - kShortestPower) *
                         (kRight - kLeft));
  };
  struct Band {
    const char* name;
    double longest_m;
    int colour;
  };
  constexpr Band kBands[] = {{"radio", 1e4, 6},   {"microwaves", 1, 2},       {"infrared", 1e-3, 4},
                             {"", 700e-9, 0},     {"ultraviolet", 400e-9, 5}, {"X rays", 10e-9, 1},
                             {"gamma", 1e-11, 15}};
  for (size_t b = 0; b < std::size(kBands); ++b) {
    const int x1 = x_of(kBands[b].longest_m);
    const int x2 = b + 1 < std::size(kBands) ? x_of(kBands[b + 1].longest_m) : kRight;
    SetColor(15);
    Rectangle(x1, kTop, x2, kBottom);
    const int y = kTop - 10 - 14 * static_cast<int>(b % 2);  // narrow bands' names alternate
    if (kBands[b].name[0] != '\0')
      Label((x1 + x2) / 2, y, kBands[b].name, kBands[b].colour, CenterText);
  }
  for (int power = 4; power >= -14; power -= 2) {
    const int x = x_of(std::pow(10.0, power));
    SetColor(15);
    Line(x, kBottom, x, kBottom + 4);
    Label(x, kBottom + 14, "10^{" + std::to_string(power) + "}", 15, CenterText);
  }
  Label(kRight, kBottom + 30, "wavelength (m)", 15, RightText);
  // Pointers start below the tick labels; the oven's label sits a little to
  // the right, clear of the FM pointer passing beside it.
  struct Source {
    const char* name;
    double metres;
    int label_dx;
  };
  constexpr Source kSources[] = {{"AM 300 m", 300, 0},
                                 {"FM 3 m", 3, 0},
                                 {"oven 12 cm", 0.12, 5},
                                 {"warm body 10 μm", 10e-6, 16},
                                 {"X ray 0.1 nm", 1e-10, 0}};
  for (size_t s = 0; s < std::size(kSources); ++s) {
    const int x = x_of(kSources[s].metres);
    const int y = kBottom + 48 + 14 * static_cast<int>(s % 2);
    DashedLine(x, kBottom + 22, x, y - 9, 8);
    Label(x + kSources[s].label_dx, y, kSources[s].name, 8, CenterText);
  }
  // The visible band, 400 to 700 nm, drawn wide.
  constexpr int kVisLeft = 170, kVisRight = 470, kVisTop = 380, kVisBottom = 404;
  SetColor(8);
  // From below the tick labels, so neither line crosses the one at 10^-6.
  Line(x_of(700e-9), kBottom + 22, kVisLeft, kVisTop);
  Line(x_of(400e-9), kBottom + 22, kVisRight, kVisTop);
  for (int x = kVisLeft; x <= kVisRight; ++x) {
    const double nm = 700 - 300.0 * (x - kVisLeft) / (kVisRight - kVisLeft);
    SetColor(LightColour(nm));
    Line(x, kVisTop, x, kVisBottom);
  }
  Label(kVisLeft - 6, kVisTop + 12, "700 nm", LightColour(700), RightText);
  Label(kVisRight + 6, kVisTop + 12, "400 nm", LightColour(400));
  Label((kVisLeft + kVisRight) / 2, kVisBottom + 14, "visible light", 15, CenterText);
}

// ---- HYDROGEN ATOMS --------------------------------------------------------

// The lines from n = 3 to 7 and the series limit, placed where the formula
// puts them (in air, as spectrometers measure them), in their colours.
void DrawBalmerSeries() {
  constexpr int kLeft = 50, kRight = 590, kBase = 400, kTop = 318;
  constexpr double kShortest = 350, kLongest = 700;
  auto x_of = [](double nm) {
    return kLeft + Round((nm - kShortest) / (kLongest - kShortest) * (kRight - kLeft));
  };
  SetColor(15);
  Line(kLeft, kBase, kRight, kBase);
  for (int nm = 350; nm <= 700; nm += 50) {
    Line(x_of(nm), kBase, x_of(nm), kBase + 5);
    Label(x_of(nm), kBase + 14, std::to_string(nm), 15, CenterText);
  }
  Label(kRight, kBase + 32, "wavelength in air (nm)", 15, RightText);
  for (int n = 3; n <= 7; ++n) {
    const double nm = AirWavelengthNm(BalmerVacuumNm(n));
    const int x = x_of(nm), colour = LightColour(nm);
    SetColor(colour);
    SetLineStyle(SolidLn, 0, ThickWidth);
    Line(x, kTop, x, kBase - 2);
    SetLineStyle(SolidLn, 0, NormWidth);
    const int y = kTop - 24 - 25 * ((n - 3) % 3);  // close neighbours' labels at three heights
    Label(x, y, "n = " + std::to_string(n), colour, CenterText);
    Label(x, y + 12, Fixed(nm, 1) + " nm", colour, CenterText);
  }
  const double limit_nm = AirWavelengthNm(BalmerVacuumNm(100000));
  const int limit = x_of(limit_nm);
  DashedLine(limit, kTop, limit, kBase - 2, 8);
  Label(limit - 4, kBase - 40, "limit", 8, RightText);
  Label(limit - 4, kBase - 26, Fixed(limit_nm, 1) + " nm", 8, RightText);
}

// Orbits at r = n² a0 on the left; the levels E(n) on a true energy scale on
// the right, with the Balmer jumps down to n = 2 and Lyman-alpha to n = 1.
void DrawBohrModel() {
  constexpr int kCx = 125, kCy = 338, kPixelsPerA0 = 6;
  Disc(kCx, kCy, 3, 4);
  for (int n = 1; n <= 4; ++n) {
    const int r = Round(BohrRadiusNm(n) / BohrRadiusNm(1) * kPixelsPerA0);
    SetColor(n == 2 || n == 3 ? 1 : 8);
    Circle(kCx, kCy, r);
    if (n >= 2)
      Label(kCx + Round(r * 0.71) + 3, kCy - Round(r * 0.71) - 3, "n=" + std::to_string(n), 1);
  }
  const int r3 = Round(BohrRadiusNm(3) / BohrRadiusNm(1) * kPixelsPerA0);
  const int r2 = Round(BohrRadiusNm(2) / BohrRadiusNm(1) * kPixelsPerA0);
  Disc(kCx - r3, kCy, 3, 15);
  Arrow(kCx - r3 + 4, kCy, kCx - r2 - 4, kCy, 15);
  WavyArrow(kCx - r2 - 10, kCy + 8, kCx - 30, kCy + 60, 10, 4, 8);
  Label(230, 250, "orbits to scale", 8);

  constexpr int kLevelLeft = 350, kLevelRight = 490, kZeroY = 248, kGroundY = 430;
  auto y_of = [](double ev) { return kZeroY + Round(ev / BohrEnergyEv(1) * (kGroundY - kZeroY)); };
  for (int n = 1; n <= 7; ++n) {
    SetColor(15);
    Line(kLevelLeft, y_of(BohrEnergyEv(n)), kLevelRight, y_of(BohrEnergyEv(n)));
    if (n <= 3) {
      Label(kLevelRight + 6, y_of(BohrEnergyEv(n)),
            "n = " + std::to_string(n) + "   " + Fixed(BohrEnergyEv(n), n == 1 ? 1 : 2) + " eV",
            15);
    }
  }
  DashedLine(kLevelLeft, kZeroY, kLevelRight, kZeroY, 15);
  Label(kLevelRight + 6, kZeroY - 2, "n = ∞   0 eV", 15);
  for (int n = 3; n <= 6; ++n) {
    const int x = kLevelLeft + 30 + 22 * (n - 3);
    const double nm = BalmerVacuumNm(n);
    Arrow(x, y_of(BohrEnergyEv(n)), x, y_of(BohrEnergyEv(2)), LightColour(AirWavelengthNm(nm)));
  }
  Label(kLevelLeft + 63, y_of(BohrEnergyEv(2)) + 12, "Balmer", 1, CenterText);
  const int lyman = kLevelLeft + 130;
  Arrow(lyman, y_of(BohrEnergyEv(2)), lyman, y_of(BohrEnergyEv(1)), 8);
  Label(lyman - 6, (y_of(BohrEnergyEv(2)) + y_of(BohrEnergyEv(1))) / 2, "Lyman (UV)", 8, RightText);
}

// Circles with a standing wave of n wavelengths around them, each starting
// on a crest at the right: it closes for a whole n; for n = 3.5 it comes back
// round in a trough and breaks.
void DrawWaveOrbits() {
  struct Orbit {
    double n;
    int x;
    const char* caption;
  };
  constexpr Orbit kOrbits[] = {
      {3, 120, "n = 3: fits"}, {5, 320, "n = 5: fits"}, {3.5, 520, "3.5 waves: no"}};
  constexpr int kY = 335, kRadius = 62, kAmplitude = 12;
  SetLineStyle(SolidLn, 0, NormWidth);
  for (const Orbit& orbit : kOrbits) {
    SetColor(8);
    Circle(orbit.x, kY, kRadius);
    Disc(orbit.x, kY, 3, 4);
    SetColor(orbit.n == std::floor(orbit.n) ? 1 : 4);
    SetLineStyle(SolidLn, 0, ThickWidth);
    for (int step = 0; step <= 720; ++step) {
      const double angle = 2 * pi * step / 720;
      const double r = kRadius + kAmplitude * std::cos(orbit.n * angle);
      const int x = orbit.x + Round(r * std::cos(angle)), y = kY - Round(r * std::sin(angle));
      if (step == 0)
        MoveTo(x, y);
      else
        LineTo(x, y);
    }
    SetLineStyle(SolidLn, 0, NormWidth);
    Label(orbit.x, kY + kRadius + 28, orbit.caption, orbit.n == std::floor(orbit.n) ? 1 : 4,
          CenterText);
  }
  // Bohr's radii grow as n squared: the n = 5 orbit is 25/9 times the n = 3 one.
  Label(320, kY + kRadius + 44,
        "circles not to scale: r = n^{2} a_{0}, so r_{5} = " +
            Fixed(BohrRadiusNm(5) / BohrRadiusNm(3), 1) + " r_{3}",
        kGrey, CenterText);
}

// r² R(n,l)² against r for the orbitals with l = n - 1, whose peaks lie at
// Bohr's radii 1, 4 and 9 a0.
void DrawRadialProbabilities() {
  constexpr int kLeft = 70, kRight = 570, kBase = 415, kHeight = 155;
  constexpr double kRangeA0 = 16;
  SetColor(15);
  Line(kLeft, kBase, kRight, kBase);
  Line(kLeft, kBase, kLeft, kBase - kHeight - 5);
  for (int r = 0; r <= 16; r += 2) {
    const int x = kLeft + Round(r / kRangeA0 * (kRight - kLeft));
    Line(x, kBase, x, kBase + 4);
    Label(x, kBase + 13, std::to_string(r), 15, CenterText);
  }
  Label(kRight, kBase + 28, "distance from the proton, r / a_{0}", 15, RightText);
  Label(kLeft + 150, kBase - kHeight + 4, "probability per unit of r", 15);
  Label(kRight, kBase - kHeight + 34, "the clouds themselves: see '5. Electron Clouds'", 1,
        RightText);
  struct Shown {
    int n, l, colour;
    const char* name;
  };
  constexpr Shown kShown[] = {{1, 0, 15, "1s"}, {2, 1, 4, "2p"}, {3, 2, 1, "3d"}};
  const double peak = RadialProbability(1, 0, 1.0);
  for (const Shown& s : kShown) {
    SetColor(s.colour);
    SetLineStyle(SolidLn, 0, ThickWidth);
    for (int x = kLeft; x <= kRight; ++x) {
      const double r = (x - kLeft) * kRangeA0 / (kRight - kLeft);
      const int y = kBase - Round(RadialProbability(s.n, s.l, r) / peak * kHeight);
      if (x == kLeft)
        MoveTo(x, y);
      else
        LineTo(x, y);
    }
    SetLineStyle(SolidLn, 0, NormWidth);
    const double bohr = s.n * s.n;
    const int x = kLeft + Round(bohr / kRangeA0 * (kRight - kLeft));
    const int y = kBase - Round(RadialProbability(s.n, s.l, bohr) / peak * kHeight);
    Label(x + 8, y - 10, std::string(s.name) + " (n = " + std::to_string(s.n) + ")", s.colour);
  }
}

// ---- LARGER ATOMS ----------------------------------------------------------

// Shells 1 to 4: a box for each orbital, two electrons to a box.
void DrawShellTable() {
  constexpr int kLeft = 70, kTop = 262, kRowStep = 42, kBox = 16;
  constexpr const char* kLetters = "spdf";
  Label(kLeft, kTop - 14, "shell", 15, CenterText);
  Label(590, kTop - 14, "2n^{2}", 15, RightText);
  for (int n = 1; n <= 4; ++n) {
    const int y = kTop + (n - 1) * kRowStep;
    Label(kLeft, y + kBox / 2, "n = " + std::to_string(n), 15, CenterText);
    int x = kLeft + 50;
    int total = 0;
    for (int l = 0; l < n; ++l) {
      Label(x, y - 7, std::to_string(n) + kLetters[l], 1);
      for (int m = -l; m <= l; ++m) {
        SetColor(15);
        Rectangle(x, y, x + kBox, y + kBox);
        x += kBox;
      }
      total += 2 * (2 * l + 1);
      x += 22;
    }
    Label(590, y + kBox / 2, std::to_string(total), 4, RightText);
  }
  Label(kLeft + 50, 438, "each box: one orbital (one m_{l}), room for spin up and spin down", 8);
}

// Boxes of each subshell filled from the configuration, with arrows for spins.
void DrawConfigurations() {
  struct Shown {
    int z;
    const char* name;
  };
  constexpr Shown kShown[] = {{6, "carbon  C"}, {11, "sodium  Na"}, {18, "argon  Ar"}};
  constexpr int kTop = 270, kRowStep = 58, kBox = 18;
  constexpr const char* kLetters = "spdf";
  for (size_t a = 0; a < std::size(kShown); ++a) {
    const int y = kTop + static_cast<int>(a) * kRowStep;
    Label(30, y + kBox / 2, std::string(kShown[a].name) + " (" + std::to_string(kShown[a].z) + ")",
          15);
    int x = 170;
    for (const Subshell& s : GroundConfiguration(kShown[a].z)) {
      Label(x, y - 8, std::to_string(s.n) + kLetters[s.l], 1);
      for (int electrons : OrbitalBoxes(s.l, s.electrons)) {
        SetColor(15);
        Rectangle(x, y, x + kBox, y + kBox);
        if (electrons >= 1) Arrow(x + 6, y + kBox - 3, x + 6, y + 3, 4);
        if (electrons == 2) Arrow(x + 12, y + 3, x + 12, y + kBox - 3, 1);
        x += kBox;
      }
      x += 16;
    }
  }
}

// Hydrogen's levels in columns by l, the jumps that change l by one (each with
// its own place and label) and one that would not (crossed out). The scale is
// true from n = 3 to n = 2 and broken below, or n = 2 and 3 would crowd.
void DrawAllowedTransitions() {
  constexpr int kY3 = 272, kY2 = 334, kY1 = 420;
  auto y_of = [](int n) {
    return n == 1 ? kY1
                  : kY2 + Round((BohrEnergyEv(n) - BohrEnergyEv(2)) /
                                (BohrEnergyEv(3) - BohrEnergyEv(2)) * (kY3 - kY2));
  };
  struct Column {
    int left, right;
  };
  constexpr Column kColumns[] = {{150, 230}, {330, 410}, {490, 570}};
  constexpr const char* kLetters = "spd";
  for (int l = 0; l <= 2; ++l) {
    const Column& col = kColumns[l];
    Label((col.left + col.right) / 2, 256,
          std::string("l = ") + std::to_string(l) + " (" + kLetters[l] + ")", kBlue, CenterText);
    for (int n = l + 1; n <= 3; ++n) {
      SetColor(kInk);
      Line(n == 1 ? 140 : col.left, y_of(n), n == 1 ? 290 : col.right, y_of(n));
    }
  }
  for (int n = 1; n <= 3; ++n) {
    Label(n == 1 ? 132 : 142, y_of(n),
          "n = " + std::to_string(n) + "  " + Fixed(BohrEnergyEv(n), n == 1 ? 1 : 2) + " eV", kInk,
          RightText);
  }
  // The energy axis, broken between n = 2 and n = 1.
  SetColor(kGrey);
  Line(12, 266, 12, 372);
  Line(12, 384, 12, kY1);
  for (const int y : {374, 380}) Line(7, y + 3, 17, y - 3);
  Label(12, 256, "E", kGrey, CenterText);
  // The jumps down to 1s are named by their wavelength under the level they
  // land on; the others beside their arrows.
  struct Jump {
    int n1, l1, n2, l2;
    int x1, x2;  // where the arrow leaves and lands
    int label_x, label_y, justify;
    bool named;  // "3p → 2s: " before the wavelength
  };
  constexpr Jump kJumps[] = {{3, 1, 1, 0, 375, 215, 207, 432, CenterText, false},
                             {2, 1, 1, 0, 345, 285, 300, 432, CenterText, false},
                             {3, 1, 2, 0, 340, 240, 276, 294, RightText, true},
                             {3, 2, 2, 1, 500, 400, 460, 303, LeftText, true}};
  for (const Jump& j : kJumps) {
    Arrow(j.x1, y_of(j.n1) + 2, j.x2, y_of(j.n2) - 2, kRed);
    const double nm = HydrogenLineVacuumNm(j.n1, j.n2);
    const std::string name = std::to_string(j.n1) + kLetters[j.l1] + " → " + std::to_string(j.n2) +
                             kLetters[j.l2] + ": ";
    Label(j.label_x, j.label_y, (j.named ? name : "") + Fixed(nm, nm < 200 ? 1 : 0) + " nm", kRed,
          j.justify);
  }
  // 2s to 1s would keep l: it cannot emit one photon.
  constexpr int kX = 160;
  DashedLine(kX, y_of(2) + 2, kX, y_of(1) - 2, kGrey);
  const int mid = (y_of(2) + y_of(1)) / 2;
  SetColor(kGrey);
  Line(kX - 6, mid - 6, kX + 6, mid + 6);
  Line(kX - 6, mid + 6, kX + 6, mid - 6);
  Label(kX - 12, mid, "2s → 1s: no", kGrey, RightText);
  Label(340, 384, "3s → 2p is allowed too (656 nm);", kGrey);
  Label(340, 400, "3s → 1s and 3d → 1s are not", kGrey);
}

// ---- LASERS ----------------------------------------------------------------

namespace {
// An atom's two levels, with the electron on one of them.
void TwoLevels(int x, int y, bool upper, int colour) {
  SetColor(15);
  Line(x, y - 30, x + 50, y - 30);
  Line(x, y + 30, x + 50, y + 30);
  Disc(x + 25, upper ? y - 30 : y + 30, 4, colour);
}
}  // namespace

// Absorption, spontaneous and stimulated emission: before and after each.
void DrawThreeProcesses() {
  constexpr int kY = 330;
  struct Panel {
    int x;
    const char* name;
  };
  constexpr Panel kPanels[] = {
      {20, "absorption"}, {230, "spontaneous emission"}, {425, "stimulated emission"}};
  for (const Panel& p : kPanels) Label(p.x + 85, 250, p.name, 1, CenterText);
  // Absorption: photon in, electron lifted.
  WavyArrow(kPanels[0].x, kY, kPanels[0].x + 45, kY, 10, 4, 8);
  TwoLevels(kPanels[0].x + 50, kY, false, 8);
  Arrow(kPanels[0].x + 110, kY, kPanels[0].x + 125, kY, 15);
  TwoLevels(kPanels[0].x + 135, kY, true, 15);
  // Spontaneous: excited atom, later down, photon in any direction.
  TwoLevels(kPanels[1].x, kY, true, 15);
  Arrow(kPanels[1].x + 60, kY, kPanels[1].x + 75, kY, 15);
  TwoLevels(kPanels[1].x + 85, kY, false, 8);
  WavyArrow(kPanels[1].x + 115, kY + 8, kPanels[1].x + 150, kY + 60, 10, 4, 8);
  // Stimulated: photon passes the excited atom; two photons leave in step.
  WavyArrow(kPanels[2].x - 20, kY, kPanels[2].x + 22, kY, 10, 4, 8);
  TwoLevels(kPanels[2].x + 25, kY, true, 15);
  Arrow(kPanels[2].x + 82, kY, kPanels[2].x + 94, kY, 15);
  TwoLevels(kPanels[2].x + 98, kY, false, 8);
  WavyArrow(kPanels[2].x + 152, kY - 12, kPanels[2].x + 210, kY - 12, 10, 4, 8);
  WavyArrow(kPanels[2].x + 152, kY + 12, kPanels[2].x + 210, kY + 12, 10, 4, 8);
  Label(320, 410, "upper level E_{2}, lower level E_{1}: each photon has h f = E_{2} - E_{1}", 15,
        CenterText);
}

// Both atoms' levels on one energy scale (broken below 16 eV), the collision
// transfer, the 632.8 nm laser line and the way back down.
void DrawHeliumNeonLevels() {
  constexpr int kGroundY = 432, kBreakY = 410, kTop = 256;
  constexpr double kLow = 16.0, kHigh = 21.0;
  auto y_of = [](double ev) {
    return kBreakY - Round((ev - kLow) / (kHigh - kLow) * (kBreakY - kTop));
  };
  constexpr int kHe = 100, kNe = 330, kWidth = 90;
  Label(kHe + kWidth / 2, 246, "helium", 1, CenterText);
  Label(kNe + kWidth / 2, 246, "neon", 1, CenterText);
  SetColor(15);
  Line(kHe, kGroundY, kHe + kWidth, kGroundY);
  Line(kNe, kGroundY, kNe + kWidth, kGroundY);
  Label(kHe - 6, kGroundY, "0 eV", 15, RightText);
  SetColor(8);
  for (int x : {20, 610}) {  // the broken axis
    Line(x, kGroundY, x, kBreakY + 12);
    Line(x - 4, kBreakY + 14, x + 4, kBreakY + 10);
    Line(x - 4, kBreakY + 10, x + 4, kBreakY + 6);
    Line(x, kBreakY + 8, x, kTop);
  }
  struct Level {
    int x;
    double ev;
  };
  constexpr Level kLevels[] = {{kHe, kHeliumSinglet},
                               {kHe, kHeliumTriplet},
                               {kNe, kNeonUpper},
                               {kNe, kNeonLower},
                               {kNe, kNeonMetastable}};
  for (const Level& l : kLevels) {
    SetColor(15);
    SetLineStyle(SolidLn, 0, ThickWidth);
    Line(l.x, y_of(l.ev), l.x + kWidth, y_of(l.ev));
    SetLineStyle(SolidLn, 0, NormWidth);
    if (l.x == kHe)
      Label(l.x - 6, y_of(l.ev), Fixed(l.ev, 2) + " eV", 15, RightText);
    else
      Label(l.x + kWidth + 6, y_of(l.ev), Fixed(l.ev, 2) + " eV", 15);
  }
  // Helium's triplet level lasts too; it hands its energy to neon's levels near
  // 19.8 eV, the upper levels of the infrared lines (1.15 micrometres).
  Label(kHe + kWidth + 6, y_of(kHeliumTriplet), "also lasts: it feeds", kGrey);
  Label(kHe + kWidth + 6, y_of(kHeliumTriplet) + 14, "neon's infrared lines", kGrey);
  Arrow(kHe + 20, kGroundY - 2, kHe + 20, y_of(kHeliumSinglet) + 3, 8);
  Label(kHe + 26, (kGroundY + y_of(kHeliumTriplet)) / 2, "discharge", 8);
  DashedLine(kHe + kWidth + 4, y_of(kHeliumSinglet), kNe - 10, y_of(kNeonUpper), 1);
  Arrow(kNe - 16, y_of(kNeonUpper) + 1, kNe - 4, y_of(kNeonUpper), 1);
  Label((kHe + kWidth + kNe) / 2, y_of(kHeliumSinglet) - 12, "collision", 1, CenterText);
  const double laser_nm = AirWavelengthNm(PhotonWavelengthNm(kNeonUpper - kNeonLower));
  WavyArrow(kNe + 30, y_of(kNeonUpper) + 4, kNe + 30, y_of(kNeonLower) - 4, 10, 4, 8);
  Label(kNe + 40, (y_of(kNeonUpper) + y_of(kNeonLower)) / 2, "laser " + Fixed(laser_nm, 1) + " nm",
        4);
  Arrow(kNe + 70, y_of(kNeonLower) + 3, kNe + 70, y_of(kNeonMetastable) - 3, 8);
  Label(kNe + 64, (y_of(kNeonLower) + y_of(kNeonMetastable)) / 2, "fast", 8, RightText);
  DashedLine(kNe + 50, y_of(kNeonMetastable) + 3, kNe + 50, kGroundY - 3, 8);
  Label(kNe + 56, kBreakY + 2, "at the tube wall", 8);
}

namespace {
constexpr int kTubeLeft = 120, kTubeAxis = 340, kTubeHalf = 26;

void LaserTube(int supply_y) {
  constexpr int kRight = kTubeLeft + LaserCavity::kLength;
  SetColor(15);
  Rectangle(kTubeLeft - 2, kTubeAxis - kTubeHalf, kRight + 2, kTubeAxis + kTubeHalf);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(kTubeLeft - 10, kTubeAxis - kTubeHalf - 10, kTubeLeft - 10, kTubeAxis + kTubeHalf + 10);
  SetLineStyle(SolidLn, 0, NormWidth);
  for (int y = kTubeAxis - kTubeHalf - 10; y <= kTubeAxis + kTubeHalf + 10; y += 4)
    Line(kRight + 10, y, kRight + 10, y + 2);
  // Electrodes and the supply that runs the discharge.
  const int anode = kTubeLeft + 40, cathode = kRight - 40;
  Line(anode, kTubeAxis - kTubeHalf, anode, kTubeAxis - kTubeHalf + 8);
  Line(cathode, kTubeAxis - kTubeHalf, cathode, kTubeAxis - kTubeHalf + 8);
  Line(anode, kTubeAxis - kTubeHalf, anode, supply_y);
  Line(cathode, kTubeAxis - kTubeHalf, cathode, supply_y);
  Line(anode, supply_y, (anode + cathode) / 2 - 56, supply_y);
  Line(cathode, supply_y, (anode + cathode) / 2 + 56, supply_y);
  Rectangle((anode + cathode) / 2 - 56, supply_y - 10, (anode + cathode) / 2 + 56, supply_y + 10);
  Label((anode + cathode) / 2, supply_y, "power supply", 15, CenterText);
}
}  // namespace

void DrawLaserConstruction() {
  constexpr int kRight = kTubeLeft + LaserCavity::kLength;
  LaserTube(262);
  Label(kTubeLeft + 200, kTubeAxis, "helium and neon gas", 8, CenterText);
  SetColor(4);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(kRight + 12, kTubeAxis, 630, kTubeAxis);
  SetLineStyle(SolidLn, 0, NormWidth);
  Label(kRight + 30, kTubeAxis - 12, "beam", 4);
  Label(kTubeLeft - 10, kTubeAxis + kTubeHalf + 24, "mirror,", 15, CenterText);
  Label(kTubeLeft - 10, kTubeAxis + kTubeHalf + 38, "reflects all", 15, CenterText);
  Label(kRight + 10, kTubeAxis + kTubeHalf + 24, "mirror,", 15, CenterText);
  Label(kRight + 10, kTubeAxis + kTubeHalf + 38, "reflects 99 %", 15, CenterText);
  Label(kTubeLeft + 46, kTubeAxis - kTubeHalf - 14, "anode (+)", 15);
  Label(kRight - 46, kTubeAxis - kTubeHalf - 14, "cathode (-)", 15, RightText);
  Label(320, 432, "tube 20 to 50 cm long, bore about 1 mm; beam about 1 mm wide", 8, CenterText);
}

namespace {
void DrawCavity(const LaserCavity& cavity) {
  SetFillStyle(SolidFill, 0);
  Bar(kTubeLeft, kTubeAxis - kTubeHalf + 9, kTubeLeft + LaserCavity::kLength,
      kTubeAxis + kTubeHalf - 1);
  for (const LaserCavity::Atom& atom : cavity.atoms()) {
    const int x = kTubeLeft + atom.x, y = kTubeAxis + atom.y;
    if (atom.excited) {
      Disc(x, y, 2, 5);
    } else {
      SetColor(8);
      Circle(x, y, 2);
    }
  }
  // A photon at a mirror is drawn wholly inside the cleared part, or its
  // pixels would stay on the tube's end walls from frame to frame.
  SetColor(4);
  for (const LaserCavity::Photon& p : cavity.photons()) {
    const int x = kTubeLeft + std::clamp(static_cast<int>(p.x), 3, LaserCavity::kLength - 3);
    const int y = kTubeAxis + p.y;
    Line(x - 3 * p.direction, y, x + 3 * p.direction, y);
    PutPixel(x + 2 * p.direction, y - 1, 4);
    PutPixel(x + 2 * p.direction, y + 1, 4);
  }
  // The beam outside: brighter as more photons have left.
  const int right = kTubeLeft + LaserCavity::kLength + 12;
  SetFillStyle(SolidFill, 0);
  Bar(right, kTubeAxis - 30, 639, kTubeAxis + 30);
  if (cavity.beam() > 0) {
    SetColor(4);
    SetLineStyle(SolidLn, 0, cavity.beam() > 20 ? ThickWidth : NormWidth);
    Line(right, kTubeAxis, std::min(639, right + 4 * cavity.beam()), kTubeAxis);
    SetLineStyle(SolidLn, 0, NormWidth);
  }
  SetFillStyle(SolidFill, 0);
  Bar(0, 402, 639, 418);
  Label(320, 410,
        "excited atoms " + std::to_string(cavity.excited()) + "   photons in the tube " +
            std::to_string(cavity.photons().size()) + "   out in the beam " +
            std::to_string(cavity.beam()),
        15, CenterText);
}
}  // namespace

// About eight seconds: spontaneous photons along the axis, at random places
// and times, start the avalanche all along the tube; the
// last picture stays while the page waits (keys typed meanwhile are flushed
// when the page restores the drawing state).
void RunLaserAnimation() {
  constexpr int kFrames = 240, kStepsPerFrame = 4;
  Randomize();
  LaserCavity cavity(Random);
  LaserTube(262);
  Label(kTubeLeft - 10, kTubeAxis + kTubeHalf + 24, "mirror", 15, CenterText);
  Label(kTubeLeft + LaserCavity::kLength + 10, kTubeAxis + kTubeHalf + 24, "partial mirror", 15,
        CenterText);
  Label(320, 288, "sped up: this partial mirror lets 1 photon", kGrey, CenterText);
  Label(320, 302, "in 3 out, a real one about 1 in 100", kGrey, CenterText);
  Disc(30, 436, 2, 5);
  Label(38, 436, "excited neon", 15);
  SetColor(8);
  Circle(160, 436, 2);
  Label(168, 436, "neon not excited", 15);
  SetColor(4);
  Line(330, 436, 340, 436);
  Label(346, 436, "photon at 632.8 nm", 15);
  for (int frame = 0; frame < kFrames; ++frame) {
    for (int s = 0; s < kStepsPerFrame; ++s) cavity.Step();
    DrawCavity(cavity);
    PaceFrame(PaceKind::TopicAnimation);
  }
}
