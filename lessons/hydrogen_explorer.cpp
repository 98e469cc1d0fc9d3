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
#include "lessons/hydrogen_spectroscope.h"
#include "physics/constants.h"
#include "physics/hydrogen.h"
#include "physics/photoelectric.h"
#include "platform/graph.h"
#include "toolkit/drawing_kit.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"

namespace {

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
  kSpectra = 7,
  kQuit = 8
};

constexpr int kLowestUpper = 2, kHighestUpper = 7;
// The wavelength axis, on a logarithmic scale, with the lines past 2 μm (to
// the longest, 7 to 6 at 12.4 μm) on a compressed end beyond a break.
constexpr double kShortestNm = 90, kLongestNm = 2000, kTailLongestNm = 13000;

struct Jump {
  int upper, lower;
  bool emission;
};

struct HydrogenState {
  Jump now{3, 2, true};
  std::vector<Jump> kept;  // lines chosen since the last clear, one per pair of levels
  int picked = 0;          // the first level clicked of a jump being chosen, or 0
};

// The light as the eye sees it, in air where it is visible (grey where it is not).
double SeenNm(const HydrogenTransition& t) { return t.visible ? t.air_nm : t.vacuum_nm; }
int LineColour(const HydrogenTransition& t) { return LightColour(SeenNm(t)); }

// ---- The level diagram, on a logarithmic scale -------------------------------

// The levels' energies on a logarithmic scale of |E|: E(n) goes as 1 / n^2, so
// the levels stand at equal steps of log n and the jumps among the high levels
// are as readable as those to the ground; 0 eV (the electron free) lies beyond
// the top, drawn above a break.
constexpr int kLevelLeft = 40, kLevelRight = 170, kZeroY = 66, kTopLevelY = 96, kGroundY = 250;
constexpr int kJumpX = 140;
constexpr int kDiagramTop = 45, kDiagramBottom = 270, kDiagramRight = 318;
constexpr int kLevelPickMargin = 5;  // a press this near a level picks it

int LevelY(int n) {
  const double f = std::log(static_cast<double>(n)) / std::log(static_cast<double>(kHighestUpper));
  return kGroundY - static_cast<int>(std::lround(f * (kGroundY - kTopLevelY)));
}

// The level at a height of the diagram, or 0 where there is none.
int LevelAt(int y) {
  for (int n = 1; n <= kHighestUpper; ++n) {
    if (std::abs(y - LevelY(n)) <= kLevelPickMargin) return n;
  }
  return 0;
}

const ExplorerArea kLevelArea{kLevelLeft, kTopLevelY - kLevelPickMargin, kDiagramRight,
                              kGroundY + kLevelPickMargin};

// A photon: a sine wave from (x_from, y) to (x_to, y), the head at x_to.
void WavyPhoton(int x_from, int x_to, int y, int colour) {
  WavyArrow(x_from, y, x_to, y, 10, colour);
}

// The break between the highest level drawn and 0 eV: two short slanted strokes.
void DrawScaleBreak(int y) {
  SetColor(kGrey);
  for (int dy : {-3, 2}) Line(kLevelLeft - 6, y + dy + 2, kLevelLeft + 6, y + dy - 2);
}

void DrawLevelDiagram(const HydrogenTransition& t, int picked) {
  SetFillStyle(SolidFill, 0);
  Bar(0, kDiagramTop, kDiagramRight, kDiagramBottom);
  SetLineStyle(DottedLn, 0, NormWidth);
  SetColor(kGrey);
  Line(kLevelLeft, kZeroY, kLevelRight, kZeroY);
  SetLineStyle(SolidLn, 0, NormWidth);
  Label(kLevelLeft - 4, kZeroY, "0 eV", kGrey, RightText);
  DrawScaleBreak((kZeroY + kTopLevelY) / 2);
  for (int n = 1; n <= kHighestUpper; ++n) {
    const bool in_jump = n == t.upper || n == t.lower;
    const int colour = n == picked ? drawing_kit::kRed : in_jump ? kInk : kGrey;
    SetColor(colour);
    Line(kLevelLeft, LevelY(n), kLevelRight, LevelY(n));
    Label(kLevelRight + 8, LevelY(n),
          "n = " + std::to_string(n) + "   " + Fixed(LevelEnergyEv(n), 3) + " eV", colour);
  }
  drawing_kit::FineLabel(kLevelRight + 8, kZeroY,
                         picked != 0 ? "Now click the other level." : "energy on a log scale",
                         picked != 0 ? drawing_kit::kRed : kGrey);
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
  // Shown to the decimals at which the two levels subtract to the photon's energy.
  const int decimals = DecimalsForDifference(LevelEnergyEv(t.upper), LevelEnergyEv(t.lower));
  const auto level_energy = [decimals](int n) {
    std::string text = "E";
    text += std::to_string(n);
    text += " = " + Fixed(LevelEnergyEv(n), decimals) + " eV";
    return text;
  };
  const std::string e_upper = level_energy(t.upper), e_lower = level_energy(t.lower);
  const std::string rows[] = {
      t.emission ? "Emission:  " + Level(t.upper) + "  to  " + Level(t.lower)
                 : "Absorption:  " + Level(t.lower) + "  to  " + Level(t.upper),
      t.emission ? "The atom gives out a photon." : "The atom takes in a photon.",
      std::string(t.series) + " series (lower level " + std::to_string(t.lower) + ")",
      e_upper + "      " + e_lower,
      "Photon energy:  " + Fixed(t.energy_ev, decimals) + " eV",
      "Wavelength in vacuum:  " + Fixed(t.vacuum_nm, 2) + " nm",
      "λ = h c / E,   h c = " + Fixed(constants::kHcEvNm, 2) + " eV·nm",
      t.visible ? "Wavelength in air:  " + Fixed(t.air_nm, 2) + " nm, " + SeenAs(t)
                : "Not seen by the eye: " + SeenAs(t),
      t.vacuum_nm > kLongestNm ? "Past 2 μm: beyond the axis's break." : "",
  };
  constexpr ReadoutColumn kRows{kReadoutX, kFirstReadoutY, kReadoutStep, kReadoutWidth};
  for (int r = 0; r < static_cast<int>(std::size(rows)); ++r) kRows.Row(r, rows[r]);
}

// ---- The wavelength axis ---------------------------------------------------------

constexpr int kAxisLeft = 40, kAxisRight = 560, kTailLeft = 574, kTailRight = 624, kAxisY = 320;
constexpr int kKeptHeight = 28, kCurrentHeight = 40;

int LogX(double nm, double from_nm, double to_nm, int left, int right) {
  const double f = std::log(nm / from_nm) / std::log(to_nm / from_nm);
  return left + static_cast<int>(std::lround(f * (right - left)));
}

int AxisX(double nm) {
  return nm <= kLongestNm ? LogX(nm, kShortestNm, kLongestNm, kAxisLeft, kAxisRight)
                          : LogX(nm, kLongestNm, kTailLongestNm, kTailLeft, kTailRight);
}

void DrawWavelengthAxis() {
  SetColor(kInk);
  SetLineStyle(SolidLn, 0, NormWidth);
  Line(kAxisLeft, kAxisY, kAxisRight + 4, kAxisY);
  Line(kTailLeft - 4, kAxisY, kTailRight, kAxisY);
  for (int x : {kAxisRight + 4, kTailLeft - 8}) Line(x, kAxisY + 4, x + 4, kAxisY - 4);
  for (int um : {5, 10}) Line(AxisX(um * 1000.0), kAxisY, AxisX(um * 1000.0), kAxisY + 4);
  Label(AxisX(10000), kAxisY + 14, "10 μm", kInk, CenterText);
  // The visible band, in its colours, just under the axis.
  for (int x = AxisX(kVisibleShortestNm); x <= AxisX(kVisibleLongestNm); ++x) {
    const double f = static_cast<double>(x - kAxisLeft) / (kAxisRight - kAxisLeft);  // log scale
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
  const int x = AxisX(t.vacuum_nm);
  SetLineStyle(j.emission ? SolidLn : DottedLn, 0, current ? ThickWidth : NormWidth);
  Line(x, kAxisY - 1, x, kAxisY - (current ? kCurrentHeight : kKeptHeight));
  SetLineStyle(SolidLn, 0, NormWidth);
  if (current)
    Label(std::min(x, kTailRight - 22), kAxisY - kCurrentHeight - 8, Fixed(t.vacuum_nm, 1), kInk,
          CenterText);
}

// The lines above the axis: the kept ones first, the current one on top.
void DrawLines(const HydrogenState& s) {
  SetFillStyle(SolidFill, 0);
  Bar(kAxisLeft - 30, kAxisY - kCurrentHeight - 16, GetMaxX(), kAxisY - 1);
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

// A click on a level: the first marks it, a click on another makes the jump
// between the two (the mode stays), one on the marked level again unmarks it.
// True when the jump changed.
bool PickLevel(HydrogenState& s, int n) {
  if (s.picked == 0 || s.picked == n) {
    s.picked = s.picked == n ? 0 : n;
    return false;
  }
  s.now.upper = std::max(s.picked, n);
  s.now.lower = std::min(s.picked, n);
  s.picked = 0;
  return true;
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
  SetScreenValue("picked_level", s.picked);
}

void ShowJump(const HydrogenState& s) {
  const HydrogenTransition t = DescribeTransition(s.now.upper, s.now.lower, s.now.emission);
  DrawLevelDiagram(t, s.picked);
  DrawReadouts(t);
  DrawLines(s);
  ListValues(s, t);
}

// What F1 tells about this explorer.
constexpr std::string_view kShows[] = {
    "The electron of a hydrogen atom jumps between two of Bohr's levels, E = -13.6 eV / n^2,",
    "drawn on a log scale. Emission: it falls and gives out a photon; absorption: it climbs.",
    "Each line chosen stays on the wavelength axis until cleared: the series build up.",
};
constexpr std::string_view kTries[] = {
    "Fall to level 2 from levels 3, 4, 5 and 6: the visible lines of the Balmer series.",
    "Fall to level 1: the Lyman lines, far in the ultraviolet.",
    "Switch to absorption: the same jump takes in the same photon.",
    "Open the spectroscope: a lamp's bright lines and cold hydrogen's dark ones.",
};
constexpr std::string_view kKeys[] = {
    "Buttons: the upper and the lower level, emission or absorption, clearing the lines,",
    "and the spectroscope. Click one level of the diagram, then another: the jump between them.",
};
constexpr AboutText kAbout{"The hydrogen transitions explorer", kShows, kTries, kKeys};

void OpenHydrogenExplorer() {
  OpenExplorer(screens::kHydrogenExplorer, "HYDROGEN  TRANSITIONS",
               {{kUpperUp, "Upper level", "higher"},
                {kLowerUp, "Lower level", "higher"},
                {kSwitchMode, "Emission or", "absorption"},
                {kClearLines, "Clear", "the lines"},
                {kUpperDown, "Upper level", "lower"},
                {kLowerDown, "Lower level", "lower"},
                {kSpectra, "Spectra in a", "spectroscope"},
                {kQuit, "Quit", ""}},
               kQuit, {{kUpperUp, kUpperDown}, {kLowerUp, kLowerDown}}, kAbout);
  DrawWavelengthAxis();
}

// The spectroscope shows the lines kept here; what it leaves of them comes back.
void ShowSpectra(int16_t& choice, HydrogenState& s) {
  std::vector<LevelPair> chosen;
  for (const Jump& j : s.kept) chosen.push_back({j.upper, j.lower});
  RunHydrogenSpectroscope(choice, chosen);
  std::erase_if(s.kept, [&chosen](const Jump& j) {
    return std::none_of(chosen.begin(), chosen.end(), [&j](const LevelPair& p) {
      return p.upper == j.upper && p.lower == j.lower;
    });
  });
  if (s.kept.empty()) s.kept = {s.now};
  OpenHydrogenExplorer();
  ShowJump(s);
}

}  // namespace

void RunHydrogenExplorer(int16_t& choice) {
  OpenHydrogenExplorer();
  HydrogenState s;
  s.kept = {s.now};
  ShowJump(s);
  while ((choice = PollExplorer()) != kQuit) {
    ExplorerPointer at{};
    if (PointerIn(kLevelArea, at) && at.fresh && LevelAt(at.y) != 0) {
      if (PickLevel(s, LevelAt(at.y))) KeepCurrent(s);
      ShowJump(s);
    } else if (choice == kSpectra) {
      ShowSpectra(choice, s);
    } else if (choice == kClearLines) {
      s.kept = {s.now};
      DrawLines(s);
      SetScreenValue("lines_kept", 1.0);
    } else if (choice != 0 && StepLevels(s.now, choice)) {
      s.picked = 0;
      KeepCurrent(s);
      ShowJump(s);
    }
  }
  CloseExplorer();
}
