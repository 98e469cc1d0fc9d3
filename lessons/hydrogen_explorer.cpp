// SPDX-License-Identifier: GPL-2.0-or-later
// The hydrogen transitions explorer: the upper level (2 to 7), the lower
// level (1 to upper - 1) and emission or absorption, stepped on the explorer
// panel; the jump on Bohr's levels drawn to scale, the photon's readouts, and
// every chosen line on a wavelength axis from 90 nm to 2 µm until cleared.
// Relies on the explorers' frame and the hydrogen physics.
#include "lessons/hydrogen_explorer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "lessons/explorer_frame.h"
#include "lessons/hydrogen_physics.h"
#include "lessons/photoelectric_physics.h"
#include "lessons/physical_constants.h"
#include "platform/graph.h"
#include "toolkit/drawing_kit.h"
#include "toolkit/screen_state.h"

namespace {

using drawing_kit::Arrow;
using drawing_kit::Arrowhead;
using drawing_kit::Fixed;
using drawing_kit::kGrey;
using drawing_kit::kInk;
using drawing_kit::Label;
using drawing_kit::WavyArrow;

enum : int16_t {
  kUpperUp = 1,
  kLowerUp = 2,
  kSwitchMode = 3,
  kClearLines = 4,
  kUpperDown = 5,
  kLowerDown = 6,
  kQuit = 8
};

constexpr int kLowestUpper = 2, kHighestUpper = 7;
// The wavelength axis, on a logarithmic scale.
constexpr double kShortestNm = 90, kLongestNm = 2000;

struct Jump {
  int upper, lower;
  bool emission;
};

struct HydrogenState {
  Jump now{3, 2, true};
  std::vector<Jump> kept;  // lines chosen since the last clear, one per pair of levels
};

// The light as the eye sees it, in air where it is visible (grey where it is not).
double SeenNm(const HydrogenTransition& t) { return t.visible ? t.air_nm : t.vacuum_nm; }
int LineColour(const HydrogenTransition& t) { return LightColour(SeenNm(t)); }

// ---- The level diagram, to scale ---------------------------------------------

constexpr int kLevelLeft = 40, kLevelRight = 170, kZeroY = 80, kGroundY = 250;
constexpr int kJumpX = 140;
constexpr int kDiagramTop = 45, kDiagramBottom = 258, kDiagramRight = 318;

int LevelY(int n) {
  return kZeroY +
         static_cast<int>(std::lround(BohrEnergyEv(n) / BohrEnergyEv(1) * (kGroundY - kZeroY)));
}

// The upper levels crowd below zero, so their labels fan out upward.
int LevelLabelY(int n) { return n <= 2 ? LevelY(n) : 105 - 13 * (n - 3); }

// A photon: a sine wave from (x_from, y) to (x_to, y), the head at x_to.
void WavyPhoton(int x_from, int x_to, int y, int colour) {
  WavyArrow(x_from, y, x_to, y, 10, colour);
}

void DrawLevelDiagram(const HydrogenTransition& t) {
  SetFillStyle(SolidFill, 0);
  Bar(0, kDiagramTop, kDiagramRight, kDiagramBottom);
  SetLineStyle(DottedLn, 0, NormWidth);
  SetColor(kGrey);
  Line(kLevelLeft, kZeroY, kLevelRight, kZeroY);
  SetLineStyle(SolidLn, 0, NormWidth);
  Label(kLevelLeft - 4, kZeroY, "0 eV", kGrey, RightText);
  for (int n = 1; n <= kHighestUpper; ++n) {
    const bool in_jump = n == t.upper || n == t.lower;
    SetColor(in_jump ? kInk : kGrey);
    Line(kLevelLeft, LevelY(n), kLevelRight, LevelY(n));
    Line(kLevelRight, LevelY(n), kLevelRight + 10, LevelLabelY(n));
    Label(kLevelRight + 14, LevelLabelY(n),
          "n = " + std::to_string(n) + "   " + Fixed(BohrEnergyEv(n), 2) + " eV",
          in_jump ? kInk : kGrey);
  }
  const int colour = LineColour(t);
  const int top = LevelY(t.upper), bottom = LevelY(t.lower);
  SetColor(colour);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(kJumpX, top, kJumpX, bottom);
  SetLineStyle(SolidLn, 0, NormWidth);
  if (t.emission) {
    Arrowhead(kJumpX, bottom, 0, 1);
    WavyPhoton(kJumpX - 6, kLevelLeft + 10, (top + bottom) / 2, colour);
  } else {
    Arrowhead(kJumpX, top, 0, -1);
    WavyPhoton(kLevelLeft + 10, kJumpX - 6, (top + bottom) / 2, colour);
  }
}

// ---- Readouts ------------------------------------------------------------------

constexpr int kReadoutX = 330, kReadoutWidth = 305, kFirstReadoutY = 62, kReadoutStep = 19;

std::string Level(int n) { return "n = " + std::to_string(n); }

std::string SeenAs(const HydrogenTransition& t) { return std::string(LightName(SeenNm(t))); }

void DrawReadouts(const HydrogenTransition& t) {
  // Built by appending to the name: GCC 12 at -O3 takes a string joined onto
  // the front of another for an overlapping copy (a false -Wrestrict).
  const auto level_energy = [](int n) {
    std::string text = "E";
    text += std::to_string(n);
    text += " = " + Fixed(BohrEnergyEv(n), 3) + " eV";
    return text;
  };
  const std::string e_upper = level_energy(t.upper), e_lower = level_energy(t.lower);
  const std::string rows[] = {
      t.emission ? "Emission:  " + Level(t.upper) + "  to  " + Level(t.lower)
                 : "Absorption:  " + Level(t.lower) + "  to  " + Level(t.upper),
      t.emission ? "The atom gives out a photon." : "The atom takes in a photon.",
      std::string(t.series) + " series (lower level " + std::to_string(t.lower) + ")",
      e_upper + "      " + e_lower,
      "Photon energy:  " + Fixed(t.energy_ev, 3) + " eV",
      "Wavelength in vacuum:  " + Fixed(t.vacuum_nm, 2) + " nm",
      "λ = h c / E,   h c = " + Fixed(constants::kHcEvNm, 2) + " eV·nm",
      t.visible ? "Wavelength in air:  " + Fixed(t.air_nm, 2) + " nm, " + SeenAs(t)
                : "Not seen by the eye: " + SeenAs(t),
      t.vacuum_nm > kLongestNm ? "Off the axis below, which ends at 2 μm." : "",
  };
  int y = kFirstReadoutY;
  for (const std::string& row : rows) {
    DrawReadout(row, kReadoutX, y, kReadoutWidth, kInk);
    y += kReadoutStep;
  }
}

// ---- The wavelength axis ---------------------------------------------------------

constexpr int kAxisLeft = 40, kAxisRight = 600, kAxisY = 320;
constexpr int kKeptHeight = 28, kCurrentHeight = 40;

int AxisX(double nm) {
  const double f = std::log(nm / kShortestNm) / std::log(kLongestNm / kShortestNm);
  return kAxisLeft + static_cast<int>(std::lround(f * (kAxisRight - kAxisLeft)));
}

void DrawWavelengthAxis() {
  SetColor(kInk);
  SetLineStyle(SolidLn, 0, NormWidth);
  Line(kAxisLeft, kAxisY, kAxisRight, kAxisY);
  // The visible band, in its colours, just under the axis.
  for (int x = AxisX(kVisibleShortestNm); x <= AxisX(kVisibleLongestNm); ++x) {
    const double f = static_cast<double>(x - kAxisLeft) / (kAxisRight - kAxisLeft);
    SetColor(LightColour(kShortestNm * std::pow(kLongestNm / kShortestNm, f)));
    Line(x, kAxisY + 1, x, kAxisY + 5);
  }
  for (int nm : {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1500, 2000}) {
    const bool labelled = nm <= 300 || nm == 500 || nm == 1000 || nm == 2000;
    SetColor(kInk);
    Line(AxisX(nm), kAxisY, AxisX(nm), kAxisY + (labelled ? 7 : 4));
    if (labelled) Label(AxisX(nm), kAxisY + 14, std::to_string(nm), kInk, CenterText);
  }
  Label(AxisX(150), kAxisY + 28, "ultraviolet", kGrey, CenterText);
  Label((AxisX(kVisibleShortestNm) + AxisX(kVisibleLongestNm)) / 2, kAxisY + 28, "visible", kInk,
        CenterText);
  Label(AxisX(1300), kAxisY + 28, "infrared", kGrey, CenterText);
  Label(kAxisLeft, kAxisY + 42, "solid: emitted    dotted: absorbed", kGrey);
  Label(kAxisRight, kAxisY + 42, "wavelength in vacuum (nm)", kInk, RightText);
}

void DrawOneLine(const Jump& j, bool current) {
  const HydrogenTransition t = DescribeTransition(j.upper, j.lower, j.emission);
  const int colour = LineColour(t);
  SetColor(colour);
  if (t.vacuum_nm > kLongestNm) {
    // Off the axis: only the current line shows, as an arrow past its end.
    if (current) {
      Arrow(kAxisRight + 4, kAxisY - 10, kAxisRight + 20, kAxisY - 10, colour);
    }
    return;
  }
  const int x = AxisX(t.vacuum_nm);
  SetLineStyle(j.emission ? SolidLn : DottedLn, 0, current ? ThickWidth : NormWidth);
  Line(x, kAxisY - 1, x, kAxisY - (current ? kCurrentHeight : kKeptHeight));
  SetLineStyle(SolidLn, 0, NormWidth);
  if (current) Label(x, kAxisY - kCurrentHeight - 8, Fixed(t.vacuum_nm, 1), kInk, CenterText);
}

// The lines above the axis: the kept ones first, the current one on top.
void DrawLines(const HydrogenState& s) {
  SetFillStyle(SolidFill, 0);
  Bar(kAxisLeft - 30, kAxisY - kCurrentHeight - 16, kAxisRight + 30, kAxisY - 1);
  for (const Jump& j : s.kept) DrawOneLine(j, false);
  DrawOneLine(s.now, true);
}

// ---- Steps ---------------------------------------------------------------------

// A step that would leave the rules is refused with the limit sounds; a level
// pushed against the other one takes it along (lowering the upper level to
// the lower one also lowers that), while there is room.
bool StepLevels(Jump& j, int16_t code) {
  switch (code) {
    case kUpperUp:
      return StepSetting(j.upper, +1, kLowestUpper, kHighestUpper);
    case kUpperDown:
      if (!StepSetting(j.upper, -1, kLowestUpper, kHighestUpper)) return false;
      j.lower = std::min(j.lower, j.upper - 1);
      return true;
    case kLowerUp:
      if (!StepSetting(j.lower, +1, 1, kHighestUpper - 1)) return false;
      j.upper = std::max(j.upper, j.lower + 1);
      return true;
    case kLowerDown:
      return StepSetting(j.lower, -1, 1, kHighestUpper - 1);
    case kSwitchMode:
      j.emission = !j.emission;
      return true;
    default:
      return false;
  }
}

void KeepCurrent(HydrogenState& s) {
  std::erase_if(s.kept,
                [&s](const Jump& j) { return j.upper == s.now.upper && j.lower == s.now.lower; });
  s.kept.push_back(s.now);
}

void ListValues(const HydrogenState& s, const HydrogenTransition& t) {
  SetScreenValue("upper", t.upper);
  SetScreenValue("lower", t.lower);
  SetScreenValue("mode", t.emission ? "emission" : "absorption");
  SetScreenValue("series", t.series);
  SetScreenValue("photon_ev", t.energy_ev);
  SetScreenValue("vacuum_nm", t.vacuum_nm);
  SetScreenValue("air_nm", t.visible ? t.air_nm : NAN);
  SetScreenValue("seen_as", SeenAs(t));
  SetScreenValue("lines_kept", static_cast<double>(s.kept.size()));
}

void ShowJump(const HydrogenState& s) {
  const HydrogenTransition t = DescribeTransition(s.now.upper, s.now.lower, s.now.emission);
  DrawLevelDiagram(t);
  DrawReadouts(t);
  DrawLines(s);
  ListValues(s, t);
}

}  // namespace

void RunHydrogenExplorer(int16_t& choice) {
  OpenExplorer("hydrogen-explorer", "HYDROGEN  TRANSITIONS",
               {{kUpperUp, "Upper level", "higher", kRepeats},
                {kLowerUp, "Lower level", "higher", kRepeats},
                {kSwitchMode, "Emission or", "absorption"},
                {kClearLines, "Clear", "the lines"},
                {kUpperDown, "Upper level", "lower", kRepeats},
                {kLowerDown, "Lower level", "lower", kRepeats},
                {kQuit, "Quit", ""}},
               kQuit);
  HydrogenState s;
  s.kept = {s.now};
  DrawWavelengthAxis();
  ShowJump(s);
  while ((choice = PollExplorer()) != kQuit) {
    if (choice == kClearLines) {
      s.kept = {s.now};
      DrawLines(s);
      SetScreenValue("lines_kept", 1.0);
    } else if (StepLevels(s.now, choice)) {
      KeepCurrent(s);
      ShowJump(s);
    }
  }
  CloseExplorer();
}
