// SPDX-License-Identifier: GPL-2.0-or-later
// The beam and detector: 10^8 alphas a second reach the foil, each passing
// one nucleus at a distance spread evenly over the area each nucleus has to
// itself in a gold foil 0.4 µm thick (radius 3650 fm). Of these the detector
// catches, in each frame, a count drawn from Poisson's law with the mean its
// share of the beam gives: exactly what aiming every alpha at random and
// counting those that land in its window would give, without computing the
// millions that do not. The detector's counts and time add up for each of
// its angles; the chart shows each angle's rate with its one-sigma bar over
// the rate the law expects.
#include "lessons/rutherford_beam.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "lessons/explorer_frame.h"
#include "physics/counting.h"
#include "physics/rutherford.h"
#include "platform/graph.h"
#include "platform/pacing.h"
#include "platform/random.h"
#include "toolkit/drawing_kit.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"
#include "toolkit/session.h"

namespace {

using drawing_kit::Chart;
using drawing_kit::Disc;
using drawing_kit::Fixed;
using drawing_kit::kBlue;
using drawing_kit::kGrey;
using drawing_kit::kInk;
using drawing_kit::kRed;
using drawing_kit::Label;
using drawing_kit::Plot;

enum : int16_t {
  kDetectorUp = 1,
  kEnergyUp = 2,
  kNextTarget = 3,
  kBeamSwitch = 4,
  kDetectorDown = 5,
  kEnergyDown = 6,
  kAtomModel = 7,
  kQuit = 8
};

constexpr double kAlphasPerS = 1e8;
constexpr double kReachFm = 3650;
constexpr double kFrameS = 1.0 / 30;
constexpr double kHalfWidthRad = 2.5 * std::numbers::pi / 180;
// The most likely deflection by atoms whose charge is spread out: about a
// degree, as the first measurements through gold foil found.
constexpr double kSpreadTypicalRad = 1.0 * std::numbers::pi / 180;
constexpr int kLowestDeg = 10, kHighestDeg = 170, kStepDeg = 5;
constexpr int kAngles = (kHighestDeg - kLowestDeg) / kStepDeg + 1;
constexpr int kLowestMeV = 1, kHighestMeV = 10;

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

struct Tally {
  double counts = 0;  // a whole number, kept as the rates use it
  int frames = 0;
  double seconds() const { return frames * kFrameS; }
};

struct BeamState {
  int target = 0, mev = 5;
  int angle_index = 6;  // 40°
  bool beam_on = false, nuclear = true;
  std::array<Tally, kAngles> tallies{};
  bool flash = false;

  int degrees() const { return kLowestDeg + kStepDeg * angle_index; }
  const ScatteringTarget& foil() const { return kScatteringTargets[target]; }
  double head_on_fm() const { return HeadOnDistanceFm(foil().Z, mev); }
};

// The rate the detector expects at an angle: alphas a second times its share,
// from the nuclear atom (the chart's law) or the one whose charge is spread.
double NuclearRate(const BeamState& s, double angle_rad) {
  return kAlphasPerS * DetectorShareNuclear(angle_rad, kHalfWidthRad, s.head_on_fm(), kReachFm);
}

double ExpectedRate(const BeamState& s, double angle_rad) {
  return s.nuclear ? NuclearRate(s, angle_rad)
                   : kAlphasPerS * DetectorShareSpread(angle_rad, kHalfWidthRad, kSpreadTypicalRad);
}

// ---- The scene ---------------------------------------------------------------------------

constexpr int kFoilX = 170, kFoilY = 250, kRing = 125;

int RingX(double angle_rad, int r) { return kFoilX + drawing_kit::Round(r * std::cos(angle_rad)); }
int RingY(double angle_rad, int r) { return kFoilY - drawing_kit::Round(r * std::sin(angle_rad)); }

void DrawScene(const BeamState& s) {
  SetFillStyle(SolidFill, 0);
  Bar(8, 46, 335, 372);
  // The beam from the left, into the foil.
  for (int dy : {-6, 0, 6}) {
    SetColor(s.beam_on ? kRed : kGrey);
    Line(20, kFoilY + dy, kFoilX - 8, kFoilY + dy);
  }
  drawing_kit::Arrow(20, kFoilY, kFoilX - 8, kFoilY, s.beam_on ? kRed : kGrey);
  Label(20, kFoilY + 18, s.beam_on ? "alphas: beam on" : "beam off", s.beam_on ? kRed : kGrey);
  // The foil, edge on, and the straight-through direction.
  SetFillStyle(SolidFill, 6);
  Bar(kFoilX - 2, kFoilY - 40, kFoilX + 2, kFoilY + 40);
  Label(kFoilX, kFoilY + 52, std::string(s.foil().name) + " foil", kInk, CenterText);
  drawing_kit::DashedLine(kFoilX + 4, kFoilY, kFoilX + kRing + 20, kFoilY, kGrey);
  // The detector's way round, with its angles.
  SetColor(kGrey);
  SetLineStyle(DottedLn, 0, NormWidth);
  drawing_kit::Arc(kFoilX, kFoilY, 0, 180, kRing);
  SetLineStyle(SolidLn, 0, NormWidth);
  for (int deg = 0; deg <= 180; deg += 30) {
    const double a = Radians(deg);
    SetColor(kGrey);
    Line(RingX(a, kRing - 4), RingY(a, kRing - 4), RingX(a, kRing + 4), RingY(a, kRing + 4));
    // The labels at 0° and 180° sit above the beam's line.
    const int lift = deg % 180 == 0 ? 10 : 0;
    drawing_kit::FineLabel(RingX(a, kRing + 16), RingY(a, kRing + 12) - lift,
                           std::to_string(deg) + "°", kGrey, CenterText);
  }
}

// The detector on its ring, lit while it has just counted, with the line to the foil.
void DrawDetector(const BeamState& s) {
  const double a = Radians(s.degrees());
  SetColor(kInk);
  SetLineStyle(DottedLn, 0, NormWidth);
  Line(kFoilX, kFoilY, RingX(a, kRing - 10), RingY(a, kRing - 10));
  SetLineStyle(SolidLn, 0, NormWidth);
  Disc(RingX(a, kRing), RingY(a, kRing), 7, kInk);
  Disc(RingX(a, kRing), RingY(a, kRing), 4, s.flash ? 14 : 0);
}

void EraseDetector(const BeamState& s) {
  const double a = Radians(s.degrees());
  SetColor(0);
  SetLineStyle(SolidLn, 0, NormWidth);
  Line(kFoilX, kFoilY, RingX(a, kRing - 10), RingY(a, kRing - 10));
  Disc(RingX(a, kRing), RingY(a, kRing), 8, 0);
}

// ---- The chart of counts against the angle ---------------------------------------------------

constexpr int kChartLeft = 385, kChartTop = 64, kChartRight = 615, kChartBottom = 250;
constexpr int kDecades = 7;

Chart RateChart(const BeamState& s) {
  const double top = std::ceil(std::log10(NuclearRate(s, Radians(kLowestDeg))) + 0.3);
  return {kChartLeft, kChartBottom, kChartRight - kChartLeft, kChartBottom - kChartTop,
          0.0,        180.0,        top - kDecades,           top};
}

std::string PowerOfTen(int p) { return "10^{" + std::to_string(p) + "}"; }

void DrawRateChart(const BeamState& s) {
  const Chart c = RateChart(s);
  SetFillStyle(SolidFill, 0);
  Bar(kChartLeft - 50, kChartTop - 22, kChartRight + 20, kChartBottom + 34);
  drawing_kit::AxisLines(c);
  drawing_kit::TicksX(c, 30, 0);
  for (int p = static_cast<int>(c.y0); p <= static_cast<int>(c.y1); ++p)
    drawing_kit::TickY(c, p, PowerOfTen(p));
  Label((kChartLeft + kChartRight) / 2, kChartBottom + 26, "detector angle θ (degrees)", kInk,
        CenterText);
  Label(kChartLeft - 40, kChartTop - 14, "counts a second", kInk);
  Plot(
      c, [&s](double deg) { return std::log10(NuclearRate(s, Radians(deg))); }, kLowestDeg - 5, 180,
      kBlue);
  Label(kChartRight, kChartTop - 2, "1 / sin^{4}(θ/2)", kBlue, RightText);
  for (int i = 0; i < kAngles; ++i) {
    const Tally& t = s.tallies[i];
    // A point needs half a second of counting before its rate means anything.
    if (t.seconds() < 0.5) continue;
    const int x = c.X(kLowestDeg + kStepDeg * i);
    if (t.counts == 0) {
      // None yet: an open mark on the floor of the chart.
      SetColor(kRed);
      Rectangle(x - 2, c.bottom - 5, x + 2, c.bottom - 1);
      continue;
    }
    const double rate = t.counts / t.seconds(), spread = std::sqrt(t.counts) / t.seconds();
    const auto y = [&c](double r) {
      return c.Y(std::clamp(r > 0 ? std::log10(r) : c.y0, c.y0, c.y1));
    };
    SetColor(kRed);
    Line(x, y(rate - spread), x, y(rate + spread));
    Disc(x, y(rate), 2, kRed);
  }
  Label(kChartRight, kChartTop + 19, "counted, ±√n", kRed, RightText);
}

// ---- Readouts ----------------------------------------------------------------------------------

constexpr int kReadoutX = 340, kReadoutWidth = 295, kFirstRowY = 292, kRowStep = 17;

void DrawReadouts(const BeamState& s) {
  const Tally& t = s.tallies[s.angle_index];
  const double expected = ExpectedRate(s, Radians(s.degrees()));
  const std::string measured = t.frames == 0
                                   ? "-"
                                   : Fixed(t.counts / t.seconds(), 1) + " ± " +
                                         Fixed(std::sqrt(t.counts) / t.seconds(), 1) + " /s";
  const std::string rows[] = {
      "Detector at θ = " + std::to_string(s.degrees()) + "°:  " +
          std::to_string(static_cast<long>(t.counts)) + " in " + Fixed(t.seconds(), 1) + " s",
      "Counted:  " + measured,
      std::string(s.nuclear ? "The law expects:  " : "Spread charge expects:  ") +
          (expected >= 0.05 ? Fixed(expected, 1) : Fixed(0, 1)) + " /s",
      std::string(s.foil().name) + " (Z = " + std::to_string(s.foil().Z) + "),  alphas of " +
          std::to_string(s.mev) + " MeV",
      s.nuclear ? "Nuclear atom: a tiny charged nucleus." : "Plum pudding: its charge spread out.",
  };
  constexpr ReadoutColumn kRows{kReadoutX, kFirstRowY, kRowStep, kReadoutWidth};
  for (int r = 0; r < static_cast<int>(std::size(rows)); ++r) kRows.Row(r, rows[r]);
  SetScreenValue("target", s.foil().name);
  SetScreenValue("energy_mev", s.mev);
  SetScreenValue("atom", s.nuclear ? "nuclear" : "plum-pudding");
  SetScreenValue("beam", s.beam_on ? "on" : "off");
  SetScreenValue("detector_deg", s.degrees());
  SetScreenValue("counts", t.counts);
  SetScreenValue("seconds", t.seconds());
  SetScreenValue("rate_per_s", t.frames == 0 ? NAN : t.counts / t.seconds());
  SetScreenValue("expected_per_s", expected);
}

void ShowAll(const BeamState& s) {
  DrawScene(s);
  DrawDetector(s);
  DrawRateChart(s);
  DrawReadouts(s);
}

// ---- Counting and the panel ---------------------------------------------------------------

void CountFrame(BeamState& s) {
  const int hits = PoissonDraw(ExpectedRate(s, Radians(s.degrees())) * kFrameS, Random);
  Tally& t = s.tallies[s.angle_index];
  t.counts += hits;
  ++t.frames;
  s.flash = hits > 0;
  for (int i = 0; i < std::min(hits, 4); ++i) SoundClick();
  DrawDetector(s);
  DrawRateChart(s);
  DrawReadouts(s);
}

// Moves the detector to another of its angles, without counting there yet.
void MoveDetector(BeamState& s, int angle_index) {
  EraseDetector(s);
  s.angle_index = angle_index;
  s.flash = false;
  DrawScene(s);
  DrawDetector(s);
  DrawReadouts(s);
}

// A press or drag on the scene takes the detector to the angle pointed at,
// seen from the foil, to the nearest of its steps.
constexpr ExplorerArea kSceneArea{8, 46, 335, 372};
void FollowDrag(BeamState& s) {
  ExplorerPointer at{};
  if (!PointerIn(kSceneArea, at)) return;
  const double degrees = std::atan2(kFoilY - at.y, at.x - kFoilX) * 180 / std::numbers::pi;
  const int index =
      std::clamp(static_cast<int>(std::lround((degrees - kLowestDeg) / kStepDeg)), 0, kAngles - 1);
  if (index != s.angle_index) MoveDetector(s, index);
}

// A new energy, target or atom clears the counts: they belong to another law.
void Act(BeamState& s, int16_t code) {
  switch (code) {
    case kDetectorUp:
    case kDetectorDown: {
      int index = s.angle_index;
      if (StepSetting(index, code == kDetectorUp ? 1 : -1, 0, kAngles - 1)) MoveDetector(s, index);
      return;
    }
    case kBeamSwitch:
      s.beam_on = !s.beam_on;
      s.flash = false;
      DrawScene(s);
      DrawDetector(s);
      DrawReadouts(s);
      return;
    case kEnergyUp:
    case kEnergyDown:
      if (!StepSetting(s.mev, code == kEnergyUp ? 1 : -1, kLowestMeV, kHighestMeV)) return;
      break;
    case kNextTarget:
      s.target = (s.target + 1) % static_cast<int>(std::size(kScatteringTargets));
      break;
    case kAtomModel:
      s.nuclear = !s.nuclear;
      break;
    default:
      return;
  }
  s.tallies = {};
  ShowAll(s);
}

// What F1 tells about the beam.
constexpr std::string_view kShows[] = {
    "Alphas through a thin foil, and a detector counting those turned its way.",
    "The chart: counts a second at each angle measured, beside 1 / sin⁴(θ/2).",
    "Plum-pudding atoms, their charge spread out, turn alphas a degree or so.",
};
constexpr std::string_view kTries[] = {
    "Turn the beam on and move the detector from 10 to 170 degrees.",
    "See the counts fall: thousands a second at 20 degrees, a few at 150.",
    "Try plum-pudding atoms: the detector stays dark at every angle.",
};
constexpr std::string_view kKeys[] = {
    "Buttons: the detector's angle, the energy, the target, the atom, the beam.",
    "Click or drag on the picture to put the detector at that angle.",
};
constexpr AboutText kAbout{"The beam and detector", kShows, kTries, kKeys};

}  // namespace

void RunRutherfordBeam(int16_t& choice, int target, int mev) {
  OpenExplorer(screens::kRutherfordBeam, "ALPHAS  THROUGH  A  FOIL",
               {{kDetectorUp, "Detector", "angle bigger"},
                {kEnergyUp, "Energy", "higher"},
                {kNextTarget, "Target", "next"},
                {kBeamSwitch, "Beam", "on or off"},
                {kDetectorDown, "Detector", "angle smaller"},
                {kEnergyDown, "Energy", "lower"},
                {kAtomModel, "Nuclear or", "plum-pudding"},
                {kQuit, "Back to", "one alpha"}},
               kQuit, {{kDetectorUp, kDetectorDown}, {kEnergyUp, kEnergyDown}}, kAbout);
  Randomize();  // with a fixed seed, the same counts every time
  BeamState s;
  s.target = target;
  s.mev = mev;
  ShowAll(s);
  // A frame of counting at a time; a press between two frames is read and shown at once.
  bool frame_due = true;
  while ((choice = PollExplorer()) != kQuit) {
    Act(s, choice);
    FollowDrag(s);
    if (!s.beam_on) {
      frame_due = true;
      continue;
    }
    if (frame_due) CountFrame(s);
    frame_due = PaceFrameUnlessInput(PaceKind::ExplorerFrame);
  }
  CloseExplorer();
}
