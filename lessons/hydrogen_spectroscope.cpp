// SPDX-License-Identifier: GPL-2.0-or-later
// The spectroscope's three strips on one logarithmic wavelength axis, 80 nm
// to 15 µm, which holds every line between the levels 1 to 7 and every
// series limit from Lyman's to Humphreys': emission above, absorption
// below, each series' limit marked between them; and a linear eyepiece of
// the visible light under them, with each line in its colour. Relies on the
// explorers' frame and the hydrogen physics.
#include "lessons/hydrogen_spectroscope.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "lessons/explorer_frame.h"
#include "physics/hydrogen.h"
#include "physics/light.h"
#include "platform/graph.h"
#include "toolkit/drawing_kit.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"

namespace {

using drawing_kit::FineLabel;
using drawing_kit::Fixed;
using drawing_kit::kGrey;
using drawing_kit::kInk;
using drawing_kit::Label;

enum : int16_t { kLampLines = 1, kGasWarmth = 2, kClearChosen = 3, kQuit = 8 };

constexpr int kHighestLevel = 7, kSeries = 6;
constexpr double kShortestNm = 80, kLongestNm = 15000;
constexpr int kAxisLeft = 40, kAxisRight = 615;
constexpr int kEmissionTop = 68, kEmissionBottom = 100;
constexpr int kLimitsY = 130;
constexpr int kAbsorptionTop = 180, kAbsorptionBottom = 210;
constexpr int kEyepieceTop = 262, kEyepieceBottom = 290;
// The explorers' palette shows 15 as black; light grey stands for the lines
// the eye cannot see, as a detector would record them.
constexpr int kBlack = 15, kUnseen = 7;

struct SpectroscopeState {
  bool all_lines = true;
  bool hot_gas = false;
  int first_level = 0;  // the first of two levels clicked, or 0
};

int AxisX(double nm) {
  const double f = std::log(nm / kShortestNm) / std::log(kLongestNm / kShortestNm);
  return kAxisLeft + drawing_kit::Round(f * (kAxisRight - kAxisLeft));
}

double AxisNm(int x) {
  const double f = static_cast<double>(x - kAxisLeft) / (kAxisRight - kAxisLeft);
  return kShortestNm * std::pow(kLongestNm / kShortestNm, f);
}

// The colour of light of a wavelength as the strips show it: its colour where
// the eye sees it, grey elsewhere.
int StripColour(double vacuum_nm) {
  return IsVisibleNm(AirWavelengthNm(vacuum_nm)) ? LightColour(AirWavelengthNm(vacuum_nm)) : kGrey;
}

bool IsChosen(const std::vector<LevelPair>& chosen, int upper, int lower) {
  return std::any_of(chosen.begin(), chosen.end(),
                     [&](const LevelPair& p) { return p.upper == upper && p.lower == lower; });
}

// ---- The strips -----------------------------------------------------------------------

void DrawAxis(int y) {
  SetColor(kInk);
  Line(kAxisLeft, y, kAxisRight, y);
  for (int nm : {100, 200, 500, 1000, 2000, 5000, 10000}) {
    Line(AxisX(nm), y, AxisX(nm), y + 4);
    const std::string text = nm < 1000 ? std::to_string(nm) : std::to_string(nm / 1000) + " μm";
    FineLabel(AxisX(nm), y + 11, nm < 1000 ? text + " nm" : text, kInk, CenterText);
  }
}

void DrawEmission(const SpectroscopeState& s, const std::vector<LevelPair>& chosen) {
  SetFillStyle(SolidFill, kBlack);
  Bar(kAxisLeft, kEmissionTop, kAxisRight, kEmissionBottom);
  int shown = 0;
  for (int lower = 1; lower < kHighestLevel; ++lower) {
    for (int upper = lower + 1; upper <= kHighestLevel; ++upper) {
      if (!s.all_lines && !IsChosen(chosen, upper, lower)) continue;
      const double nm = HydrogenLineVacuumNm(upper, lower);
      SetColor(StripColour(nm) == kGrey ? kUnseen : StripColour(nm));
      Line(AxisX(nm), kEmissionTop + 1, AxisX(nm), kEmissionBottom - 1);
      ++shown;
    }
  }
  SetFillStyle(SolidFill, 0);
  Bar(kAxisLeft, kEmissionTop - 16, kAxisRight, kEmissionTop - 3);
  Label(kAxisLeft, kEmissionTop - 9,
        s.all_lines ? "Lamp of hot hydrogen: every line of the levels 1 to 7"
                    : "Lamp of hot hydrogen: the lines chosen (" + std::to_string(shown) + ")",
        kInk);
  SetScreenValue("lamp", s.all_lines ? "all lines" : "chosen lines");
  SetScreenValue("emission_lines", shown);
}

// Each series' limit, the shortest line of its series, between the strips.
void DrawSeriesLimits() {
  for (int lower = 1; lower <= kSeries; ++lower) {
    const int x = AxisX(SeriesLimitVacuumNm(lower));
    SetColor(kInk);
    Line(x, kLimitsY - 10, x, kLimitsY - 6);
    // Brackett's, Pfund's and Humphreys' limits lie close: their labels alternate rows.
    const int row = lower >= 4 && lower % 2 == 1 ? 20 : 0;
    FineLabel(x, kLimitsY + row, std::string(HydrogenSeriesName(lower)), kInk, CenterText);
    FineLabel(x, kLimitsY + row + 10, Fixed(SeriesLimitVacuumNm(lower), 1), kGrey, CenterText);
  }
  Label(kAxisLeft, kLimitsY + 26, "series limits (nm)", kGrey);
}

void DrawAbsorption(const SpectroscopeState& s) {
  // The continuum: every wavelength, in its colour.
  for (int x = kAxisLeft; x <= kAxisRight; ++x) {
    SetColor(StripColour(AxisNm(x)));
    Line(x, kAbsorptionTop + 1, x, kAbsorptionBottom - 1);
  }
  // Beyond the ground level's limit every photon frees the electron.
  const int limit = AxisX(SeriesLimitVacuumNm(1));
  SetFillStyle(SolidFill, kBlack);
  Bar(kAxisLeft, kAbsorptionTop + 1, limit, kAbsorptionBottom - 1);
  int dark = 0;
  const int lowest_start = s.hot_gas ? 2 : 1;
  for (int lower = 1; lower <= lowest_start; ++lower) {
    for (int upper = lower + 1; upper <= kHighestLevel; ++upper) {
      SetColor(kBlack);
      Line(AxisX(HydrogenLineVacuumNm(upper, lower)), kAbsorptionTop + 1,
           AxisX(HydrogenLineVacuumNm(upper, lower)), kAbsorptionBottom - 1);
      ++dark;
    }
  }
  SetColor(kInk);
  Rectangle(kAxisLeft, kAbsorptionTop, kAxisRight, kAbsorptionBottom);
  SetFillStyle(SolidFill, 0);
  Bar(kAxisLeft, kAbsorptionTop - 16, kAxisRight, kAbsorptionTop - 3);
  Label(kAxisLeft, kAbsorptionTop - 9,
        s.hot_gas ? "Hot gas in front of a bright lamp: from levels 1 and 2"
                  : "Cold hydrogen in front of a bright lamp: all atoms in level 1",
        kInk);
  Label(kAxisLeft + 2, kAbsorptionBottom + 26, "13.6 eV or more ionises: all absorbed", kInk);
  SetColor(kInk);
  Line(limit, kAbsorptionBottom + 2, limit, kAbsorptionBottom + 18);
  SetScreenValue("gas", s.hot_gas ? "hot" : "cold");
  SetScreenValue("absorption_lines", dark);
}

// ---- The eyepiece: the visible light, linear ------------------------------------------------

constexpr double kEyeShortestNm = 380, kEyeLongestNm = 750;

int EyeX(double air_nm) {
  return kAxisLeft +
         drawing_kit::Round((air_nm - kEyeShortestNm) / (kEyeLongestNm - kEyeShortestNm) *
                            (kAxisRight - kAxisLeft));
}

void DrawEyepiece(const SpectroscopeState& s, const std::vector<LevelPair>& chosen) {
  SetFillStyle(SolidFill, 0);
  Bar(kAxisLeft - 20, kEyepieceTop - 18, kAxisRight + 20, kEyepieceBottom + 30);
  SetFillStyle(SolidFill, kBlack);
  Bar(kAxisLeft, kEyepieceTop, kAxisRight, kEyepieceBottom);
  Label(kAxisLeft, kEyepieceTop - 10, "Through the eyepiece: the lamp's visible lines, in air",
        kInk);
  int last_label = -100;
  for (int upper = kHighestLevel; upper >= 3; --upper) {
    if (!s.all_lines && !IsChosen(chosen, upper, 2)) continue;
    const double air = AirWavelengthNm(HydrogenLineVacuumNm(upper, 2));
    if (!IsVisibleNm(air)) continue;
    const int x = EyeX(air);
    SetColor(LightColour(air));
    SetLineStyle(SolidLn, 0, ThickWidth);
    Line(x, kEyepieceTop + 2, x, kEyepieceBottom - 2);
    SetLineStyle(SolidLn, 0, NormWidth);
    // Labels from the violet end; one too near the last moves down a row.
    const int row = x - last_label < 40 ? 1 : 0;
    FineLabel(x, kEyepieceBottom + 9 + 10 * row, Fixed(air, 1), kInk, CenterText);
    if (row == 0) last_label = x;
  }
}

// ---- Choosing a jump by its two levels --------------------------------------------------------

constexpr int kLevelsLeft = 335, kLevelsY = 320, kLevelPitch = 42, kLevelHalf = 14;
constexpr ExplorerArea kLevelsArea{kLevelsLeft - kLevelHalf, kLevelsY - 8,
                                   kLevelsLeft + 6 * kLevelPitch + kLevelHalf, kLevelsY + 8};

void DrawLevelRow(const SpectroscopeState& s) {
  SetFillStyle(SolidFill, 0);
  Bar(kAxisLeft, kLevelsY - 9, kAxisRight, kLevelsY + 9);
  Label(kAxisLeft, kLevelsY,
        s.first_level == 0 ? "A jump: click two of the levels  n ="
                           : "Now click the other level  n =",
        kInk);
  for (int n = 1; n <= kHighestLevel; ++n) {
    const int x = kLevelsLeft + (n - 1) * kLevelPitch;
    SetFillStyle(SolidFill, n == s.first_level ? 14 : 0);
    Bar(x - kLevelHalf, kLevelsY - 8, x + kLevelHalf, kLevelsY + 8);
    SetColor(kInk);
    Rectangle(x - kLevelHalf, kLevelsY - 8, x + kLevelHalf, kLevelsY + 8);
    drawing_kit::LabelOn(x, kLevelsY, std::to_string(n), kInk, CenterText);
  }
  SetScreenValue("first_level", s.first_level);
}

// A press on a level: the first waits for the second; the second adds their
// jump to the chosen ones; the same level twice lets it go. True when the
// chosen lines changed.
bool ClickLevel(SpectroscopeState& s, std::vector<LevelPair>& chosen) {
  ExplorerPointer at{};
  if (!PointerIn(kLevelsArea, at) || !at.fresh) return false;
  const int n = 1 + (at.x - (kLevelsLeft - kLevelHalf)) / kLevelPitch;
  const int centre = kLevelsLeft + (n - 1) * kLevelPitch;
  if (n < 1 || n > kHighestLevel || std::abs(at.x - centre) > kLevelHalf) return false;
  if (s.first_level == 0 || s.first_level == n) {
    s.first_level = s.first_level == n ? 0 : n;
    DrawLevelRow(s);
    return false;
  }
  const LevelPair jump{std::max(n, s.first_level), std::min(n, s.first_level)};
  s.first_level = 0;
  std::erase_if(chosen,
                [&](const LevelPair& p) { return p.upper == jump.upper && p.lower == jump.lower; });
  chosen.push_back(jump);
  return true;
}

// ---- Readouts -----------------------------------------------------------------------------------

void DrawReadouts(const std::vector<LevelPair>& chosen) {
  const double ionise = -BohrEnergyEv(1);
  DrawReadout("Ionisation from level 1:  " + Fixed(ionise, 3) + " eV = h c / " +
                  Fixed(SeriesLimitVacuumNm(1), 2) + " nm",
              kAxisLeft, 342, 560, kInk);
  std::string last = "No jump chosen yet.";
  if (!chosen.empty()) {
    const LevelPair& p = chosen.back();
    const HydrogenTransition t = DescribeTransition(p.upper, p.lower, true);
    last = "Last chosen: n = " + std::to_string(p.upper) + " to " + std::to_string(p.lower) +
           ",  " + Fixed(t.vacuum_nm, 2) + " nm in vacuum,  " + Fixed(t.energy_ev, 3) + " eV";
  }
  DrawReadout(last, kAxisLeft, 360, 560, kInk);
  SetScreenValue("lines_chosen", static_cast<double>(chosen.size()));
  SetScreenValue("ionisation_ev", ionise);
  SetScreenValue("lyman_limit_nm", SeriesLimitVacuumNm(1));
}

void ShowAll(const SpectroscopeState& s, const std::vector<LevelPair>& chosen) {
  DrawEmission(s, chosen);
  DrawAbsorption(s);
  DrawEyepiece(s, chosen);
  DrawLevelRow(s);
  DrawReadouts(chosen);
}

// What F1 tells about the spectroscope.
constexpr std::string_view kShows[] = {
    "Hydrogen's lines on one wavelength axis, from 80 nm to 15 μm.",
    "Above, a lamp of hot hydrogen; below, cold hydrogen before a bright lamp.",
    "Each series' limit, and the visible lines as the eyepiece shows them.",
};
constexpr std::string_view kTries[] = {
    "Compare the strips: cold hydrogen takes out only the lines from level 1.",
    "Warm the gas: atoms in level 2 take out Balmer's visible lines as well.",
    "Show only the chosen lines, then click two levels to add another.",
};
constexpr std::string_view kKeys[] = {
    "Buttons: all or chosen lines, cold or hot gas, clearing the chosen lines.",
    "Click two levels in the row of levels to add the line of their jump.",
};
constexpr AboutText kAbout{"The spectroscope", kShows, kTries, kKeys};

}  // namespace

void RunHydrogenSpectroscope(int16_t& choice, std::vector<LevelPair>& chosen) {
  OpenExplorer(screens::kHydrogenSpectroscope, "HYDROGEN  SPECTRA",
               {{kLampLines, "Lamp: all or", "chosen lines"},
                {kGasWarmth, "Absorbing gas", "cold or hot"},
                {kClearChosen, "Clear the", "chosen lines"},
                {kQuit, "Back to", "the jumps"}},
               kQuit, {}, kAbout);
  SpectroscopeState s;
  DrawAxis(kEmissionBottom + 1);
  DrawSeriesLimits();
  DrawAxis(kAbsorptionBottom + 1);
  ShowAll(s, chosen);
  while ((choice = PollExplorer()) != kQuit) {
    switch (choice) {
      case kLampLines:
        s.all_lines = !s.all_lines;
        break;
      case kGasWarmth:
        s.hot_gas = !s.hot_gas;
        break;
      case kClearChosen:
        chosen.clear();
        break;
      default:
        if (!ClickLevel(s, chosen)) continue;
    }
    ShowAll(s, chosen);
  }
  CloseExplorer();
}
