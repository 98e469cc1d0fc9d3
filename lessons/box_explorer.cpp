// SPDX-License-Identifier: GPL-2.0-or-later
// The particle in a box explorer: an electron between two walls; the student
// steps the state n and the box's width and chooses what the picture shows:
// psi, |psi|^2, or an equal mix of two states whose |psi|^2 sloshes from wall
// to wall at its true period, slowed down for the eye (paced per frame). The
// energy levels to scale with the current one marked and the photon of the
// drop to n - 1. Built on the explorer frame; physics in physics/box.h.
#include "lessons/box_explorer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "lessons/box_lab.h"
#include "lessons/explorer_frame.h"
#include "physics/box.h"
#include "physics/photoelectric.h"
#include "platform/graph.h"
#include "platform/pacing.h"
#include "toolkit/drawing_kit.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"
#include "toolkit/session.h"
#include "toolkit/start_values.h"

namespace {

using drawing_kit::FineLabel;
using drawing_kit::Fixed;

enum : int16_t {
  kHigher = 1,
  kWider = 2,
  kNextView = 3,
  kLab = 4,
  kLower = 5,
  kNarrower = 6,
  kPreviousView = 7,
  kQuit = 8
};

constexpr int kLowestN = 1, kHighestN = 6;
constexpr int kNarrowestTenths = 1, kWidestTenths = 20;  // 0.1 to 2.0 nm
enum View { kPsi, kProbability, kMix, kViewCount };
constexpr const char* kViewIds[] = {"psi", "probability", "superposition"};
// One period of the sloshing takes this many frames on the screen.
constexpr int kFramesPerPeriod = 60;

// The box: its inside, and the baselines of the two kinds of curve.
constexpr int kBoxLeft = 30, kBoxRight = 322, kBoxTop = 52, kBoxBottom = 222;
constexpr int kPsiBaseY = 137, kPsiHalfHeight = 58;
constexpr int kDensityBaseY = 216, kDensityHeight = 70;  // for |psi|^2 = 2 / L
// The level diagram.
constexpr int kLevelsLeft = 360, kLevelsRight = 420, kLevelsTop = 62, kLevelsBottom = 218;
constexpr int kLevelLabelX = 428;

constexpr ReadoutColumn kReadouts{24, 250, 17, 612};

struct Settings {
  int n = 1;
  int width_tenths = 10;
  int view = kPsi;
};

struct Motion {
  long frame = 0;  // frames since the mix was last shown afresh
};

Settings settings;
Motion motion;
const StartValues kExplorerStart(settings, motion);

double WidthNm() { return settings.width_tenths / 10.0; }

// The mixed states: n and the one below it, or 1 and 2 from the ground state.
int MixLower() { return settings.n > 1 ? settings.n - 1 : 1; }
int MixUpper() { return settings.n > 1 ? settings.n : 2; }
double MixPhase() {
  return 2.0 * std::numbers::pi * static_cast<double>(motion.frame) / kFramesPerPeriod;
}
double MixTimeFs() {
  return SloshPeriodFs(MixLower(), MixUpper(), WidthNm()) * static_cast<double>(motion.frame) /
         kFramesPerPeriod;
}

constexpr char kPsiSign[] = "ψ";

// Light's name, with the soft X-rays that narrow boxes give off.
std::string_view BandName(double nm) { return nm < 10 ? "soft X-rays" : LightName(nm); }

// ---- The box and its curve ------------------------------------------------

void DrawWalls() {
  SetFillStyle(SolidFill, 8);
  Bar(kBoxLeft - 8, kBoxTop - 4, kBoxLeft - 1, kBoxBottom + 4);
  Bar(kBoxRight + 1, kBoxTop - 4, kBoxRight + 8, kBoxBottom + 4);
  FineLabel(kBoxLeft, kBoxBottom + 12, "x = 0", 15, CenterText);
  SetFillStyle(EmptyFill, 0);
  Bar(kBoxRight - 90, kBoxBottom + 6, kBoxRight + 8, kBoxBottom + 18);
  FineLabel(kBoxRight + 8, kBoxBottom + 12, "x = L = " + Fixed(WidthNm(), 1) + " nm", 15,
            RightText);
}

// The curve's value at u for the view shown, and its baseline and scale.
double CurveAt(double u) {
  switch (settings.view) {
    case kPsi:
      return BoxWave(settings.n, u);
    case kProbability: {
      const double psi = BoxWave(settings.n, u);
      return psi * psi;
    }
    default:
      return MixDensity(MixLower(), MixUpper(), u, MixPhase());
  }
}

int CurveY(double value) {
  if (settings.view == kPsi) {
    return kPsiBaseY - static_cast<int>(std::lround(value / std::sqrt(2.0) * kPsiHalfHeight));
  }
  return kDensityBaseY - static_cast<int>(std::lround(value / 2.0 * kDensityHeight));
}

// Clears the box's inside and draws its baseline, the curve and its name.
void DrawCurve() {
  SetFillStyle(EmptyFill, 0);
  Bar(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom);
  const int base = settings.view == kPsi ? kPsiBaseY : kDensityBaseY;
  SetColor(7);
  SetLineStyle(SolidLn, 0, NormWidth);
  Line(kBoxLeft, base, kBoxRight, base);
  const int colour = settings.view == kMix ? 4 : 1;
  SetColor(colour);
  const int width = kBoxRight - kBoxLeft;
  for (int px = 0; px <= width; ++px) {
    const int y = std::clamp(CurveY(CurveAt(static_cast<double>(px) / width)), kBoxTop, kBoxBottom);
    if (px == 0)
      MoveTo(kBoxLeft, y);
    else
      LineTo(kBoxLeft + px, y);
  }
  const std::string n = std::to_string(settings.n);
  const std::string name = settings.view == kPsi ? std::string(kPsiSign) + "(" + n + ")"
                           : settings.view == kProbability
                               ? std::string("|") + kPsiSign + "(" + n + ")|^{2}"
                               : std::string("|") + kPsiSign + "(" + std::to_string(MixLower()) +
                                     ") + " + kPsiSign + "(" + std::to_string(MixUpper()) +
                                     ")|^{2} / 2";
  FineLabel(kBoxLeft + 6, kBoxTop + 8, name, colour);
}

// ---- The levels -------------------------------------------------------------

// A fixed logarithmic energy axis from 0.05 eV to 2 keV, the same at every
// width: halving the width lifts every level by a factor of four, 0.6 of a
// decade, and the levels stand as n^2 above the lowest.
constexpr double kLowestEv = 0.05, kHighestEv = 2000;

int EnergyY(double ev) {
  const double f = std::log10(ev / kLowestEv) / std::log10(kHighestEv / kLowestEv);
  return kLevelsBottom - static_cast<int>(std::lround(f * (kLevelsBottom - kLevelsTop)));
}

int LevelY(int n) { return EnergyY(BoxEnergyEv(n, WidthNm())); }

// The labels beside their levels, fanned out upward at least a line apart;
// where that would take the highest above the axis, downward from its top.
std::array<int, kHighestN> LevelLabelYs() {
  constexpr int kLine = 12, kTop = kLevelsTop - 2;
  std::array<int, kHighestN> y{};  // y[n - 1] for the level n
  y[0] = LevelY(1);
  for (int i = 1; i < kHighestN; ++i) y[i] = std::min(LevelY(i + 1), y[i - 1] - kLine);
  if (y[kHighestN - 1] < kTop) {
    y[kHighestN - 1] = kTop;
    for (int i = kHighestN - 2; i >= 0; --i) y[i] = std::max(y[i], y[i + 1] + kLine);
  }
  return y;
}

// In the mix view its two states, else the state n.
bool Marked(int n) {
  return settings.view == kMix ? n == MixLower() || n == MixUpper() : n == settings.n;
}

void DrawLevels() {
  SetFillStyle(EmptyFill, 0);
  Bar(kBoxRight + 12, kLevelsTop - 16, GetMaxX(), kLevelsBottom + 20);
  SetColor(15);
  SetLineStyle(SolidLn, 0, NormWidth);
  Line(kLevelsLeft - 8, kLevelsBottom, kLevelsLeft - 8, kLevelsTop - 6);
  Line(kLevelsLeft - 8, kLevelsBottom, kLevelsRight, kLevelsBottom);
  FineLabel(kLevelsLeft - 22, kLevelsTop - 12, "energy (eV), log scale", 15);
  for (double ev : {0.1, 1.0, 10.0, 100.0, 1000.0}) {
    const int y = EnergyY(ev);
    SetColor(15);
    Line(kLevelsLeft - 11, y, kLevelsLeft - 8, y);
    FineLabel(kLevelsLeft - 13, y, ev < 1 ? Fixed(ev, 1) : Fixed(ev, 0), 15, RightText);
  }
  const std::array<int, kHighestN> label_y = LevelLabelYs();
  for (int n = kLowestN; n <= kHighestN; ++n) {
    const bool current = Marked(n);
    const int y = LevelY(n);
    SetColor(current ? 4 : 15);
    SetLineStyle(SolidLn, 0, current ? ThickWidth : NormWidth);
    Line(kLevelsLeft, y, kLevelsRight, y);
    SetLineStyle(SolidLn, 0, NormWidth);
    Line(kLevelsRight, y, kLevelLabelX - 2, label_y[n - 1]);
    const double ev = BoxEnergyEv(n, WidthNm());
    FineLabel(kLevelLabelX, label_y[n - 1],
              "n = " + std::to_string(n) + ":  " + Fixed(ev, ev < 100 ? 3 : 1) + " eV",
              current ? 4 : 15);
  }
  SetLineStyle(SolidLn, 0, NormWidth);
  if (settings.n > kLowestN && settings.view != kMix) {  // the photon of the drop to n - 1
    const int x = (kLevelsLeft + kLevelsRight) / 2;
    const int from = LevelY(settings.n) + 2, to = LevelY(settings.n - 1) - 2;
    drawing_kit::Arrow(x, from, x, to, 12);
  }
}

// ---- Readouts --------------------------------------------------------------

// One period on the screen takes kFramesPerPeriod frames of the explorer's 30 a second.
double SlowDownFactor() {
  return kFramesPerPeriod / 30.0 / (SloshPeriodFs(MixLower(), MixUpper(), WidthNm()) * 1e-15);
}

void DrawTimeReadout() {
  if (settings.view != kMix) {
    kReadouts.Row(6, "");
    return;
  }
  kReadouts.Row(6,
                "Slowed down " + drawing_kit::Scientific(SlowDownFactor(), 2) +
                    " times (a period in 2 s):  t = " + Fixed(MixTimeFs(), 3) + " fs,  left half " +
                    Fixed(100 * MixLeftHalf(MixLower(), MixUpper(), MixPhase()), 0) + " %",
                4);
}

void DrawReadouts() {
  const double width = WidthNm();
  const std::string n = std::to_string(settings.n);
  kReadouts.Row(0, "An electron in a box of width L = " + Fixed(width, 1) +
                       " nm,  in the state n = " + n + ".");
  kReadouts.Row(1, "E(n) = n^{2} h^{2} / (8 m L^{2}):   E(" + n +
                       ") = " + Fixed(BoxEnergyEv(settings.n, width), 3) + " eV");
  if (settings.n > kLowestN) {
    const double photon = DropPhotonEv(settings.n, width);
    const double nm = PhotonWavelengthNm(photon);
    kReadouts.Row(2,
                  "The photon of the drop from n = " + n + " to " + std::to_string(settings.n - 1) +
                      ":  " + Fixed(photon, 3) + " eV,  " + Fixed(nm, nm < 10 ? 3 : 1) + " nm  (" +
                      std::string(BandName(nm)) + ")",
                  12);
  } else {
    kReadouts.Row(2, "n = 1 is the lowest level: there is none to drop to.", 12);
  }
  kReadouts.Row(3, "Halve the width and every level rises four times; the levels stay as n^{2}.");
  const std::string pair = std::to_string(MixLower()) + " and " + std::to_string(MixUpper());
  kReadouts.Row(4, "A mix of n = " + pair + " sloshes from wall to wall with the period",
                settings.view == kMix ? 4 : 8);
  kReadouts.Row(5,
                "T = h / (E(" + std::to_string(MixUpper()) + ") - E(" + std::to_string(MixLower()) +
                    ")) = " + Fixed(SloshPeriodFs(MixLower(), MixUpper(), width), 4) + " fs",
                settings.view == kMix ? 4 : 8);
  DrawTimeReadout();
}

// ---- State for the dumps ---------------------------------------------------

void PublishSettings() {
  const double width = WidthNm();
  SetScreenValue("n", settings.n);
  SetScreenValue("width_nm", width);
  SetScreenValue("view", kViewIds[settings.view]);
  SetScreenValue("energy_ev", BoxEnergyEv(settings.n, width));
  const double photon = settings.n > kLowestN ? DropPhotonEv(settings.n, width) : NAN;
  SetScreenValue("photon_ev", photon);
  SetScreenValue("photon_nm", settings.n > kLowestN ? PhotonWavelengthNm(photon) : NAN);
  SetScreenValue("mix_lower", MixLower());
  SetScreenValue("mix_upper", MixUpper());
  SetScreenValue("period_fs", SloshPeriodFs(MixLower(), MixUpper(), width));
  SetScreenValue("slow_down", SlowDownFactor());
}

void PublishMotion() {
  SetScreenValue("frame", static_cast<double>(motion.frame));
  SetScreenValue("time_fs", MixTimeFs());
  SetScreenValue("left_half", MixLeftHalf(MixLower(), MixUpper(), MixPhase()));
}

// ---- Steps -----------------------------------------------------------------

bool Step(int16_t button) {
  switch (button) {
    case kHigher:
    case kLower:
      return StepSetting(settings.n, button == kHigher ? 1 : -1, kLowestN, kHighestN);
    case kWider:
    case kNarrower:
      return StepSetting(settings.width_tenths, button == kWider ? 1 : -1, kNarrowestTenths,
                         kWidestTenths);
    case kNextView:
    case kPreviousView:
      return StepSetting(settings.view, button == kNextView ? 1 : -1, 0, kViewCount - 1);
    default:
      return false;
  }
}

void Act(int16_t button) {
  if (!Step(button)) return;
  motion = Motion{};  // a new state starts its sloshing from the left wall
  DrawCurve();
  if (button == kWider || button == kNarrower) DrawWalls();
  DrawLevels();
  DrawReadouts();
  PublishSettings();
  PublishMotion();
}

// A press on the right wall and a drag sideways: every 8 pixels 0.1 nm wider
// or narrower than the width the press found.
const ExplorerArea kRightWall{kBoxRight - 4, kBoxTop - 4, kBoxRight + 14, kBoxBottom + 4};
constexpr int kPixelsPerTenth = 8;
struct WallDrag {
  int start_x = 0, start_tenths = 0;
};
WallDrag wall_drag;
const StartValues kWallDragStart(wall_drag);

void DragWall() {
  ExplorerPointer at{};
  if (!PointerFrom(kRightWall, at)) return;
  if (at.fresh) wall_drag = {at.x, settings.width_tenths};
  const int tenths =
      std::clamp(wall_drag.start_tenths +
                     static_cast<int>(std::lround(static_cast<double>(at.x - wall_drag.start_x) /
                                                  kPixelsPerTenth)),
                 kNarrowestTenths, kWidestTenths);
  if (tenths == settings.width_tenths) return;
  settings.width_tenths = tenths;
  motion = Motion{};  // as after a step of the width
  DrawWalls();
  DrawCurve();
  DrawLevels();
  DrawReadouts();
  PublishSettings();
  PublishMotion();
}

void AnimateFrame() {
  ++motion.frame;
  DrawCurve();
  DrawTimeReadout();
  PublishMotion();
}

// What F1 tells about this explorer.
constexpr std::string_view kShows[] = {
    "An electron held between two walls can only have the wavelengths that fit: n half waves.",
    "The picture shows ψ, |ψ|^2 or a mix of two states, and the energy levels of the box;",
    "the energy grows as n squared and as one over the width squared.",
};
constexpr std::string_view kTries[] = {
    "Step n up: one more half wave, and the level climbs as n squared.",
    "Halve the width: every level goes up four times.",
    "Show the mix of two states and watch |ψ|^2 slosh from wall to wall.",
};
constexpr std::string_view kKeys[] = {
    "Buttons: the state n, the box's width, and what the picture shows.",
    "Drag the right wall sideways: the width in steps of 0.1 nm. Mixes and measuring: any",
    "two states mixed, their mean position, and the position measured again and again.",
};
constexpr AboutText kAbout{"The particle in a box explorer", kShows, kTries, kKeys};

void OpenBoxExplorer() {
  OpenExplorer(screens::kBoxExplorer, "PARTICLE  IN  A  BOX  EXPLORER",
               {{kHigher, "n", "higher"},
                {kWider, "Width", "wider"},
                {kNextView, "Show", "next"},
                {kLab, "Mixes and", "measuring"},
                {kLower, "n", "lower"},
                {kNarrower, "Width", "narrower"},
                {kPreviousView, "Show", "previous"},
                {kQuit, "Quit", ""}},
               kQuit, {{kHigher, kLower}, {kWider, kNarrower}, {kNextView, kPreviousView, kOnce}},
               kAbout);
  DrawWalls();
  DrawCurve();
  DrawLevels();
  DrawReadouts();
  PublishSettings();
  PublishMotion();
}

}  // namespace

void RunBoxExplorer(int16_t& choice) {
  settings = Settings{};
  motion = Motion{};
  OpenBoxExplorer();
  while ((choice = PollExplorer()) != kQuit) {
    if (choice == kLab) {
      RunBoxLab(choice, settings.width_tenths);
      motion = Motion{};
      OpenBoxExplorer();
      continue;
    }
    Act(choice);
    DragWall();
    if (settings.view == kMix) {
      AnimateFrame();
      PaceFrame(PaceKind::ExplorerFrame);
    }
  }
  CloseExplorer();
}
