// SPDX-License-Identifier: GPL-2.0-or-later
// The Rutherford scattering explorer: impact parameter b from 0 to 200 fm,
// kinetic energy 1 to 10 MeV and a gold, silver or aluminium nucleus, stepped
// on the explorer panel. Every change fires a shot along the hyperbola of the
// Coulomb force, drawn to scale with the last few shots until they are
// cleared; readouts of the deflection and the closest approach, and the
// deflection against b for the current energy and target with the shots
// marked. Relies on the explorers' frame and the Rutherford physics.
#include "lessons/rutherford_explorer.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <string>
#include <vector>

#include "lessons/explorer_frame.h"
#include "lessons/rutherford_beam.h"
#include "physics/rutherford.h"
#include "platform/graph.h"
#include "toolkit/drawing_kit.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"

namespace {

using drawing_kit::Axes;
using drawing_kit::Chart;
using drawing_kit::Disc;
using drawing_kit::Fixed;
using drawing_kit::kGrey;
using drawing_kit::kInk;
using drawing_kit::Label;
using drawing_kit::Plot;

enum : int16_t {
  kWider = 1,
  kFaster = 2,
  kNextTarget = 3,
  kClearShots = 4,
  kNarrower = 5,
  kSlower = 6,
  kBeam = 7,
  kQuit = 8
};

// Impact parameters in fm: fine steps where the deflection changes fast.
constexpr int kImpactsFm[] = {0, 2, 5, 10, 15, 20, 30, 40, 50, 70, 100, 150, 200};
constexpr int kLastImpact = static_cast<int>(std::size(kImpactsFm)) - 1;
// The lower limit must stay above zero, because HeadOnDistanceFm divides by the energy.
constexpr int kLowestMeV = 1, kHighestMeV = 10;
// kScatteringTargets runs gold, silver, aluminium; the panel steps them by
// mass, from the heaviest down to the lightest and round again.
constexpr int kTargetsByMass[] = {2, 1, 0};
// The count includes the current shot, so at most five earlier paths stay on the screen.
constexpr int kShotsKept = 6;

constexpr int kCurrentColour = 4, kTouchColour = 4;
// There are as many colours as kept shots and they are dealt in rotation, so no two kept shots
// share one. The current shot's colour 4 is left out, so an older path cannot be mistaken for it.
constexpr int kKeptColours[] = {1, 2, 5, 6, 3, 9};

struct Shot {
  int b_fm, mev, target_by_mass;
  int colour;  // when no longer the current shot
};

struct Aim {
  int b_fm = 30;  // a table value, or any whole fm set by a drag on the scene
  int mev = 5;
  int target_by_mass = 2;  // gold
};

// After the first Fire, shots must never be empty: the drawing functions call back() without
// checking.
struct RutherfordState {
  Aim aim;
  std::deque<Shot> shots;  // oldest first; the last is the current shot
  int next_colour = 0;
};

// Translates a position by mass into the physics table's order: 0 gives entry 2, aluminium, and 2
// gives entry 0, gold.
const ScatteringTarget& TargetOf(int by_mass) {
  return kScatteringTargets[kTargetsByMass[by_mass]];
}

struct ShotPhysics {
  double b_fm, head_on_fm, angle_rad, closest_fm, touching_fm;
  bool touches;
};

ShotPhysics Compute(const Shot& s) {
  const ScatteringTarget& target = TargetOf(s.target_by_mass);
  ShotPhysics p{};
  p.b_fm = s.b_fm;
  p.head_on_fm = HeadOnDistanceFm(target.Z, s.mev);
  p.angle_rad = ScatteringAngleRad(p.b_fm, p.head_on_fm);
  p.closest_fm = ClosestApproachFm(p.b_fm, p.head_on_fm);
  p.touching_fm = NuclearRadiusFm(target.A) + NuclearRadiusFm(4);
  p.touches = AlphaTouchesNucleus(p.closest_fm, target.A);
  return p;
}

// The scene's scale follows the current shot: the largest of 2, 1 and 0.5
// pixels a femtometre at which its head-on distance stays within 24 pixels, so
// that a light nucleus's paths bend where they can be seen.
double PixelsPerFm(const ShotPhysics& now) {
  for (double scale : {2.0, 1.0}) {
    if (now.head_on_fm * scale <= 24) return scale;
  }
  return 0.5;
}

// ---- The scene, to scale -----------------------------------------------------------

constexpr int kSceneLeft = 8, kSceneTop = 47, kSceneRight = 388, kSceneBottom = 370;
constexpr int kNucleusX = 250, kNucleusY = 300;
constexpr int kLargestB = 200;
// A press or drag here sets the alpha's start height, b.
const ExplorerArea kAimArea{kSceneLeft + 1, kSceneTop + 1, kNucleusX - 10, kNucleusY + 6};

struct ScreenPoint {
  double x, y;
};

ScreenPoint ToScreen(const PathPoint& p, double scale) {
  return {kNucleusX + p.x * scale, kNucleusY - p.y * scale};
}

// Cuts the segment to the inside of the scene (Liang-Barsky); false when none of it is inside.
bool ClipToScene(ScreenPoint& a, ScreenPoint& b) {
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  // One entry per edge: left, right, top, bottom. A point at parameter t is inside an edge when t
  // * p <= q. The limits lie one pixel inside the frame, so paths do not overwrite its lines.
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.x - (kSceneLeft + 1), (kSceneRight - 1) - a.x, a.y - (kSceneTop + 1),
                      (kSceneBottom - 1) - a.y};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this edge, so it is either wholly outside or not limited by it;
    // skipping it also avoids a division by zero.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    // A negative p means the segment enters across this edge, which can only raise t0; a positive
    // p means it leaves, which can only lower t1. With the limit at x = 9, a segment from x = 5 to
    // 13 gives t = -4 / -8 = 0.5 and starts at 9.
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  // The start is saved because a is overwritten before b is worked out from it.
  const ScreenPoint from = a;
  a = {from.x + t0 * dx, from.y + t0 * dy};
  b = {from.x + t1 * dx, from.y + t1 * dy};
  return true;
}

int Px(double v) { return static_cast<int>(std::lround(v)); }

// The path clipped to the scene, with an arrowhead where it leaves the scene
// (or where it ends, inside) pointing the way the alpha goes.
void DrawPath(const Shot& s, bool current, double scale) {
  const ShotPhysics p = Compute(s);
  // Far enough that every path leaves the scene before it ends.
  const double reach_fm = 2.2 * (kSceneRight - kSceneLeft) / scale;
  const std::vector<PathPoint> path = CoulombPath(p.b_fm, p.head_on_fm, reach_fm, 600);
  SetColor(current ? kCurrentColour : s.colour);
  SetLineStyle(SolidLn, 0, current ? ThickWidth : NormWidth);
  ScreenPoint tip{0, 0}, from{0, 0};
  bool drawn = false;
  for (size_t i = 1; i < path.size(); ++i) {
    ScreenPoint a = ToScreen(path[i - 1], scale), b = ToScreen(path[i], scale);
    if (!ClipToScene(a, b)) continue;
    Line(Px(a.x), Px(a.y), Px(b.x), Px(b.y));
    if (std::hypot(b.x - a.x, b.y - a.y) > 1e-6) {
      tip = b;
      from = a;
      drawn = true;
    }
  }
  SetLineStyle(SolidLn, 0, NormWidth);
  if (!drawn) return;
  const double dx = tip.x - from.x, dy = tip.y - from.y, length = std::hypot(dx, dy);
  // Drawn a little inside the frame, so that the frame does not cut it.
  const int x = Px(tip.x - 4 * dx / length), y = Px(tip.y - 4 * dy / length);
  drawing_kit::Arrowhead(x, y, dx / length, dy / length);
}

// Dots round the nucleus at a distance: the current shot's closest approach,
// and the touching distance.
void DrawDottedCircle(double radius_fm, double scale, int colour) {
  const double r = radius_fm * scale;
  const int dots = std::max(24, static_cast<int>(2 * std::numbers::pi * r / 4));
  for (int k = 0; k < dots; ++k) {
    const double a = 2 * std::numbers::pi * k / dots;
    const int x = Px(kNucleusX + r * std::cos(a)), y = Px(kNucleusY - r * std::sin(a));
    if (x > kSceneLeft && x < kSceneRight && y > kSceneTop && y < kSceneBottom)
      PutPixel(x, y, colour);
  }
}

void DrawScene(const RutherfordState& s) {
  SetFillStyle(SolidFill, 0);
  Bar(kSceneLeft, kSceneTop, kSceneRight, kSceneBottom);
  SetColor(kGrey);
  SetLineStyle(SolidLn, 0, NormWidth);
  Rectangle(kSceneLeft, kSceneTop, kSceneRight, kSceneBottom);
  SetLineStyle(DottedLn, 0, NormWidth);
  Line(kSceneLeft + 1, kNucleusY, kSceneRight - 1, kNucleusY);
  SetLineStyle(SolidLn, 0, NormWidth);
  // A scale bar of 50 pixels: 100 fm, 50 fm or 25 fm.
  const int bar = 50;
  Line(kSceneLeft + 12, kSceneBottom - 12, kSceneLeft + 12 + bar, kSceneBottom - 12);
  Line(kSceneLeft + 12, kSceneBottom - 15, kSceneLeft + 12, kSceneBottom - 9);
  Line(kSceneLeft + 12 + bar, kSceneBottom - 15, kSceneLeft + 12 + bar, kSceneBottom - 9);

  const Shot& now = s.shots.back();
  const ShotPhysics p = Compute(now);
  const double scale = PixelsPerFm(p);
  for (size_t i = 0; i + 1 < s.shots.size(); ++i) DrawPath(s.shots[i], false, scale);
  DrawPath(now, true, scale);
  DrawDottedCircle(p.closest_fm, scale, kCurrentColour);
  DrawDottedCircle(p.touching_fm, scale, kGrey);
  const ScatteringTarget& target = TargetOf(now.target_by_mass);
  SetLineStyle(SolidLn, 0, NormWidth);  // after the current path's thick line
  Disc(kNucleusX, kNucleusY, std::max(2, Px(NuclearRadiusFm(target.A) * scale)), kInk);

  // The impact parameter, measured at the left edge.
  const int b_px = Px(p.b_fm * scale);
  const int bx = kSceneLeft + 14;
  SetColor(kInk);
  if (b_px > 0) {
    Line(bx, kNucleusY, bx, kNucleusY - b_px);
    Line(bx - 3, kNucleusY, bx + 3, kNucleusY);
    Line(bx - 3, kNucleusY - b_px, bx + 3, kNucleusY - b_px);
  }
  Label(bx + 6, kNucleusY - b_px / 2 - (b_px < 12 ? 10 : 0), "b", kInk);
  // Labels last, over the paths.
  Label(kSceneLeft + 18 + bar, kSceneBottom - 12, std::to_string(Px(bar / scale)) + " fm", kGrey);
  Label(kSceneRight - 6, kSceneBottom - 26, "alpha paths to scale;", kGrey, RightText);
  Label(kSceneRight - 6, kSceneBottom - 12, "the nucleus held fixed", kGrey, RightText);
  // The key on a cleared strip: a path leaving through the top corner would
  // run through its words.
  constexpr std::string_view kKey = "dotted: closest approach (red), touching distance (grey)";
  SetFillStyle(SolidFill, 0);
  Bar(kSceneLeft + 1, kSceneTop + 1, kSceneLeft + 9 + drawing_kit::FineLabelWidth(kKey),
      kSceneTop + 15);
  drawing_kit::FineLabel(kSceneLeft + 6, kSceneTop + 8, kKey, kGrey);
}

// ---- Readouts and the curve ---------------------------------------------------------

constexpr int kReadoutX = 400, kReadoutWidth = 236, kFirstReadoutY = 56, kReadoutStep = 17;

std::string Fm(double v) { return Fixed(v, v < 10 ? 2 : 1) + " fm"; }

void DrawReadouts(const Shot& now, const ShotPhysics& p) {
  const ScatteringTarget& target = TargetOf(now.target_by_mass);
  const std::string rows[] = {
      "Target:  " + std::string(target.name) + "  (Z = " + std::to_string(target.Z) + ")",
      "Alpha energy:  " + std::to_string(now.mev) + " MeV",
      "Impact parameter b:  " + std::to_string(now.b_fm) + " fm",
      "Head-on distance d:  " + Fm(p.head_on_fm),
      "Deflection θ:  " + Fixed(p.angle_rad * 180 / std::numbers::pi, 1) + "°",
      "Closest approach:  " + Fm(p.closest_fm),
      "Touching at R + Rα = " + Fm(p.touching_fm),
  };
  int y = kFirstReadoutY;
  for (const std::string& row : rows) {
    DrawReadout(row, kReadoutX, y, kReadoutWidth, kInk);
    y += kReadoutStep;
  }
  DrawReadout(p.touches ? "It reaches the nucleus: the" : "", kReadoutX, y, kReadoutWidth,
              kTouchColour);
  DrawReadout(p.touches ? "nuclear force takes over." : "", kReadoutX, y + kReadoutStep,
              kReadoutWidth, kTouchColour);
}

// The ranges cover the largest impact parameter and a full turn back. kAngleChartTop is 340 - 115
// and must follow any change to these numbers.
constexpr Chart kAngleChart{432, 340, 188, 115, 0.0, 200.0, 0.0, 180.0};
constexpr int kAngleChartTop = 225;

void DrawAngleChart(const RutherfordState& s) {
  const Chart& c = kAngleChart;
  SetFillStyle(SolidFill, 0);
  Bar(c.left - 34, kAngleChartTop - 24, GetMaxX(), c.bottom + 30);
  Axes(c, 50, 0, 45, 0, "impact parameter b (fm)", "deflection θ (°)");
  const Shot& now = s.shots.back();
  const auto curve = [](const Shot& shot, int colour) {
    const double d = Compute(shot).head_on_fm;
    Plot(
        kAngleChart, [d](double b) { return ScatteringAngleRad(b, d) * 180 / std::numbers::pi; }, 0,
        kAngleChart.x1, colour);
  };
  // Each kept shot of another energy or target against a curve of its own, in its colour.
  bool others = false;
  for (size_t i = 0; i + 1 < s.shots.size(); ++i) {
    const Shot& kept = s.shots[i];
    if (kept.mev == now.mev && kept.target_by_mass == now.target_by_mass) continue;
    curve(kept, kept.colour);
    others = true;
  }
  if (others)
    drawing_kit::FineLabel(c.left + c.width, kAngleChartTop + 6, "other colours: earlier shots",
                           kGrey, RightText);
  curve(now, 1);
  SetLineStyle(SolidLn, 0, NormWidth);
  for (size_t i = 0; i < s.shots.size(); ++i) {
    const bool current = i + 1 == s.shots.size();
    const ShotPhysics p = Compute(s.shots[i]);
    Disc(c.X(p.b_fm), c.Y(p.angle_rad * 180 / std::numbers::pi), current ? 3 : 2,
         current ? kCurrentColour : s.shots[i].colour);
  }
}

void ListValues(const RutherfordState& s, const ShotPhysics& p) {
  const Shot& now = s.shots.back();
  const ScatteringTarget& target = TargetOf(now.target_by_mass);
  SetScreenValue("target", target.name);
  SetScreenValue("Z", target.Z);
  SetScreenValue("energy_mev", now.mev);
  SetScreenValue("b_fm", p.b_fm);
  SetScreenValue("head_on_fm", p.head_on_fm);
  SetScreenValue("angle_deg", p.angle_rad * 180 / std::numbers::pi);
  SetScreenValue("closest_fm", p.closest_fm);
  SetScreenValue("touching_fm", p.touching_fm);
  SetScreenValue("touches_nucleus", p.touches ? "yes" : "no");
  SetScreenValue("scale_px_per_fm", PixelsPerFm(p));
  SetScreenValue("shots_kept", static_cast<double>(s.shots.size()));
}

// Needs at least one fired shot. Everything is redrawn from the state, so it can follow any change
// to the shots.
void ShowShots(const RutherfordState& s) {
  const ShotPhysics p = Compute(s.shots.back());
  DrawScene(s);
  DrawReadouts(s.shots.back(), p);
  DrawAngleChart(s);
  ListValues(s, p);
}

void Fire(RutherfordState& s) {
  s.shots.push_back({s.aim.b_fm, s.aim.mev, s.aim.target_by_mass, kKeptColours[s.next_colour]});
  s.next_colour = (s.next_colour + 1) % static_cast<int>(std::size(kKeptColours));
  while (static_cast<int>(s.shots.size()) > kShotsKept) s.shots.pop_front();
}

// The buttons step b to the next table value up or down, also from a value
// between two that a drag set.
bool StepImpact(int& b_fm, int step) {
  int index = 0;
  while (index < kLastImpact && kImpactsFm[index] < b_fm) ++index;
  // index: the first table value at or above b; from between two values the
  // step up goes to the upper one.
  if (step > 0 && kImpactsFm[index] > b_fm) --index;
  if (!StepSetting(index, step, 0, kLastImpact)) return false;
  b_fm = kImpactsFm[index];
  return true;
}

// A press on the scene left of the nucleus fires a shot from that height; a
// drag moves the current shot's b with it (the scale stays the shot's).
void AimAt(RutherfordState& s, const ExplorerPointer& at) {
  const double scale = PixelsPerFm(Compute(s.shots.back()));
  const int b = std::clamp(static_cast<int>(std::lround((kNucleusY - at.y) / scale)), 0, kLargestB);
  if (!at.fresh && b == s.aim.b_fm) return;
  s.aim.b_fm = b;
  if (at.fresh)
    Fire(s);
  else
    s.shots.back().b_fm = b;
  ShowShots(s);
}

bool StepAim(Aim& aim, int16_t code) {
  constexpr int kLastTarget = static_cast<int>(std::size(kTargetsByMass)) - 1;
  switch (code) {
    case kWider:
      return StepImpact(aim.b_fm, +1);
    case kNarrower:
      return StepImpact(aim.b_fm, -1);
    case kFaster:
      return StepSetting(aim.mev, +1, kLowestMeV, kHighestMeV);
    case kSlower:
      return StepSetting(aim.mev, -1, kLowestMeV, kHighestMeV);
    case kNextTarget:
      aim.target_by_mass = aim.target_by_mass == 0 ? kLastTarget : aim.target_by_mass - 1;
      return true;
    default:
      return false;
  }
}

// What F1 tells about this explorer.
constexpr std::string_view kShows[] = {
    "An alpha particle flies past a nucleus at the impact parameter b and is pushed away by its",
    "charge along a hyperbola (the nucleus held fixed). The nearer it passes, the more it turns.",
    "The chart shows theta against b for this energy and target, with the shots marked.",
};
constexpr std::string_view kTries[] = {
    "Step b down towards 0: the deflection grows until the alpha bounces straight back.",
    "Raise the energy: at the same b the alpha is turned less.",
    "Change the target: a lighter nucleus, with less charge, turns the alpha less.",
    "Send a beam through a foil and count the alphas a detector catches at each angle.",
};
constexpr std::string_view kKeys[] = {
    "Buttons: the impact parameter b, the energy, the next target, clearing the shots,",
    "and the beam with its detector. Press left of the nucleus to shoot from that height",
    "(b); drag to move it.",
};
constexpr AboutText kAbout{"The Rutherford scattering explorer", kShows, kTries, kKeys};

void OpenRutherfordExplorer() {
  OpenExplorer(screens::kRutherfordExplorer, "RUTHERFORD  SCATTERING",
               {{kWider, "Impact b", "bigger"},
                {kFaster, "Energy", "higher"},
                {kNextTarget, "Target", "next"},
                {kClearShots, "Clear", "the shots"},
                {kNarrower, "Impact b", "smaller"},
                {kSlower, "Energy", "lower"},
                {kBeam, "A beam and", "a detector"},
                {kQuit, "Quit", ""}},
               kQuit, {{kWider, kNarrower}, {kFaster, kSlower}}, kAbout);
}

}  // namespace

void RunRutherfordExplorer(int16_t& choice) {
  OpenRutherfordExplorer();
  RutherfordState s;
  Fire(s);
  ShowShots(s);
  while ((choice = PollExplorer()) != kQuit) {
    ExplorerPointer at{};
    if (PointerIn(kAimArea, at)) {
      AimAt(s, at);
    } else if (choice == kBeam) {
      // The beam takes this shot's target and energy; back here the shots are as they were.
      RunRutherfordBeam(choice, kTargetsByMass[s.aim.target_by_mass], s.aim.mev);
      OpenRutherfordExplorer();
      ShowShots(s);
    } else if (choice == kClearShots) {
      s.shots.erase(s.shots.begin(), s.shots.end() - 1);
      ShowShots(s);
    } else if (StepAim(s.aim, choice)) {
      Fire(s);
      ShowShots(s);
    }
  }
  CloseExplorer();
}
