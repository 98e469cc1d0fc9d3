// SPDX-License-Identifier: GPL-2.0-or-later
// The Compton scattering explorer: an X-ray photon hits a free electron; the
// scattered wave leaves at the chosen angle with its longer wavelength (the
// change drawn to a stated exaggeration) and the electron recoils at its
// computed angle. Readouts of the shift, the wavelengths, the energies and the
// recoil, and the shift against the angle with the current point. Built on
// the explorer frame; physics in physics/compton.h.
#include "lessons/compton_explorer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "lessons/compton_detector.h"
#include "lessons/explorer_frame.h"
#include "physics/compton.h"
#include "physics/constants.h"
#include "platform/graph.h"
#include "toolkit/drawing_kit.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"
#include "toolkit/session.h"
#include "toolkit/start_values.h"

namespace {

using drawing_kit::Arc;
using drawing_kit::Axes;
using drawing_kit::Chart;
using drawing_kit::DashedLine;
using drawing_kit::Disc;
using drawing_kit::FineLabel;
using drawing_kit::Fixed;
using drawing_kit::Plot;

enum : int16_t { kLarger = 1, kLonger = 2, kDetector = 3, kSmaller = 5, kShorter = 6, kQuit = 8 };

constexpr int kAngleStepDeg = 15, kLargestDeg = 180, kStartDeg = 90;

// The incoming X-rays, longest first. The drawn change of wavelength is
// multiplied by `exaggeration` so that it shows where it is small.
struct XRay {
  double wavelength_pm;
  const char* name;
  int exaggeration;
};
constexpr XRay kXRays[] = {
    {71.1, "molybdenum K-alpha", 10},
    {22.0, "hard X-rays", 3},
    {2.43, "gamma rays", 1},
};
constexpr int kXRayCount = 3;

// The scene, left of the readouts.
constexpr int kSceneLeft = 8, kSceneTop = 46, kSceneRight = 336, kSceneBottom = 236;
constexpr int kHitX = 170, kHitY = 146;  // where the photon meets the electron
constexpr int kIncomingLength = 150, kScatteredLength = 86;
// The electron's arrow is its momentum, at kMomentumPx pixels to the incoming photon's.
constexpr double kMomentumPx = 56;
// Nearly straight back the scattered wave is drawn this far beside the incoming one.
constexpr int kBackOffsetPx = 14;
const ExplorerArea kSceneArea{kSceneLeft, kSceneTop, kSceneRight, kSceneBottom - 30};
constexpr double kDrawnWavelengthPx = 14.0, kAmplitudePx = 6.0;
constexpr int kCompareY = 192, kCompareLength = 110;  // the waves compared, lower left
constexpr int kIncomingColour = 4, kScatteredColour = 12, kElectronColour = 1;

constexpr ReadoutColumn kReadouts{344, 54, 17, 292};

const Chart kChart{70, 340, 530, 78, 0.0, 180.0, 0.0, 5.0};
constexpr int kChartTop = 262;
const ExplorerArea kChartArea{kChart.left, kChartTop, kChart.left + kChart.width, kChart.bottom};

struct Settings {
  int angle_deg = kStartDeg;
  int xray = 0;
};
Settings settings;
PixelMarker chart_point;
const StartValues kExplorerStart(settings, chart_point);

const XRay& Incoming() { return kXRays[settings.xray]; }
double Lambda() { return Incoming().wavelength_pm; }

constexpr char kTheta[] = "θ", kPhi[] = "φ", kLambda[] = "λ", kDelta[] = "Δ", kDegree[] = "°",
               kArrow[] = "→";

// ---- The scene -------------------------------------------------------------

struct Direction {
  double x, y;  // a unit vector on the screen (y down)
};

Direction AtAngle(double deg) {
  const double t = deg * std::numbers::pi / 180.0;
  return {std::cos(t), -std::sin(t)};
}

// A wave along a straight path from (x, y) in direction d, of the given drawn
// wavelength.
void DrawWave(int x, int y, Direction d, int length, double wavelength_px, int colour) {
  SetColor(colour);
  SetLineStyle(SolidLn, 0, NormWidth);
  drawing_kit::Wave(x, y, d.x, d.y, length, wavelength_px, kAmplitudePx);
}

// An arc about the hit point from the axis to the given angle in whole
// degrees (negative: below).
void AngleArc(double to_deg, int radius, int colour) {
  SetColor(colour);
  const int steps = static_cast<int>(std::abs(to_deg));
  Arc(kHitX, kHitY, to_deg < 0 ? -steps : 0, to_deg < 0 ? 0 : steps, radius);
}

double DrawnScatteredWavelength() {
  return kDrawnWavelengthPx *
         (1.0 + Incoming().exaggeration * ComptonShiftPm(settings.angle_deg) / Lambda());
}

void DrawScene() {
  SetFillStyle(EmptyFill, 0);
  Bar(kSceneLeft, kSceneTop, kSceneRight, kSceneBottom);
  // The incoming direction, carried on past the electron as a dotted axis.
  SetLineStyle(SolidLn, 0, NormWidth);
  DashedLine(kHitX, kHitY, kHitX + kScatteredLength, kHitY, 7, 0, 4);
  DrawWave(kHitX - kIncomingLength, kHitY, {1.0, 0.0}, kIncomingLength, kDrawnWavelengthPx,
           kIncomingColour);
  const double theta = settings.angle_deg;
  // From 150 degrees on the scattered wave moves off the incoming one, to lie
  // beside it (below) from 165 degrees, where it would run over it.
  const Direction ds = AtAngle(theta);
  const double offset = std::clamp((theta - 150) / 15, 0.0, 1.0) * kBackOffsetPx;
  const int sx = kHitX + static_cast<int>(std::lround(-ds.y * offset));
  const int sy = kHitY + static_cast<int>(std::lround(std::abs(ds.x) * offset));
  DrawWave(sx, sy, ds, kScatteredLength, DrawnScatteredWavelength(), kScatteredColour);
  // Small angles: the arc and the label outside the waves' swing.
  const bool small = theta < 30;
  AngleArc(theta, small ? 44 : 26, kScatteredColour);
  const Direction dt = AtAngle(small ? theta + 14 : theta / 2);
  const int label_r = small ? 52 : 34;
  FineLabel(kHitX + static_cast<int>(label_r * dt.x), kHitY + static_cast<int>(label_r * dt.y) - 2,
            small ? std::string(kTheta) + " = " + std::to_string(settings.angle_deg) + kDegree
                  : std::string(kTheta),
            kScatteredColour, CenterText);
  FineLabel(kSceneLeft + 4, kHitY - 16, std::string("incoming ") + kLambda, kIncomingColour);
  const int end_x = kHitX + static_cast<int>(std::lround((kScatteredLength + 8) * ds.x));
  const int end_y = kHitY + static_cast<int>(std::lround((kScatteredLength + 8) * ds.y));
  // Nearly straight back the scattered wave runs along the incoming one, and
  // its label goes below the two.
  const bool back = theta > 90 && end_y - 10 > kHitY - 24;
  FineLabel(std::clamp(end_x, kSceneLeft + 4, kSceneRight - 70),
            std::clamp(back ? kHitY + 14 + static_cast<int>(offset) : end_y - 10, kSceneTop + 18,
                       kSceneBottom - 20),
            std::string("scattered ") + kLambda + "'", kScatteredColour);
  // The electron: where it was hit, and where it recoils to (none at 0).
  SetLineStyle(SolidLn, 0, NormWidth);
  Disc(kHitX, kHitY, 4, 8);
  if (settings.angle_deg > 0) {
    const double phi = RecoilAngleDeg(Lambda(), theta);
    const Direction de = AtAngle(-phi);
    const double length = std::max(
        8.0, kMomentumPx * RecoilMomentumKevPerC(Lambda(), theta) / XRayEnergyKev(Lambda()));
    const int ex = kHitX + static_cast<int>(std::lround(length * de.x));
    const int ey = kHitY + static_cast<int>(std::lround(length * de.y));
    drawing_kit::Arrow(kHitX, kHitY, ex, ey, kElectronColour);
    AngleArc(-phi, 40, kElectronColour);
    const Direction dp = AtAngle(-phi / 2);
    FineLabel(kHitX + static_cast<int>(48 * dp.x), kHitY + static_cast<int>(48 * dp.y) + 2, kPhi,
              kElectronColour, CenterText);
    FineLabel(ex + 8, ey + 4, "electron", kElectronColour);
  } else {
    FineLabel(kHitX - 20, kHitY + 16, "electron (no recoil)", kElectronColour);
  }
  // The two waves side by side, where the change of wavelength is easy to see.
  DrawWave(40, kCompareY, {1.0, 0.0}, kCompareLength, kDrawnWavelengthPx, kIncomingColour);
  DrawWave(40, kCompareY + 18, {1.0, 0.0}, kCompareLength, DrawnScatteredWavelength(),
           kScatteredColour);
  FineLabel(kSceneLeft + 4, kCompareY, kLambda, kIncomingColour);
  FineLabel(kSceneLeft + 4, kCompareY + 18, std::string(kLambda) + "'", kScatteredColour);
  const std::string scale = Incoming().exaggeration == 1
                                ? std::string("Wavelengths drawn to scale with each other.")
                                : "The change of wavelength is drawn " +
                                      std::to_string(Incoming().exaggeration) + " times larger.";
  FineLabel(kSceneLeft + 4, kSceneBottom - 6, scale, 15);
  FineLabel(kSceneLeft + 4, kSceneTop + 6, "electron's arrow: its momentum", kElectronColour);
}

// ---- Readouts --------------------------------------------------------------

void DrawReadouts() {
  const double theta = settings.angle_deg, lambda = Lambda();
  const double shift = ComptonShiftPm(theta), scattered = ScatteredWavelengthPm(lambda, theta);
  kReadouts.Row(0, std::string("Scattering angle ") + kTheta + " = " +
                       std::to_string(settings.angle_deg) + kDegree);
  kReadouts.Row(1, std::string("Incoming ") + kLambda + " = " + Fixed(lambda, 2) + " pm,");
  kReadouts.Row(2, std::string("   ") + Incoming().name);
  kReadouts.Row(3, std::string(kDelta) + kLambda + " = " +
                       Fixed(constants::kComptonWavelengthPm, 3) + " pm (1 - cos " + kTheta +
                       ") = " + Fixed(shift, 3) + " pm");
  kReadouts.Row(4, std::string("Scattered ") + kLambda + "' = " + Fixed(scattered, 3) + " pm");
  kReadouts.Row(5, "Photon: " + Fixed(XRayEnergyKev(lambda), 2) + " keV " + kArrow + " " +
                       Fixed(XRayEnergyKev(scattered), 2) + " keV");
  kReadouts.Row(
      6, "Electron's kinetic energy: " + Fixed(RecoilKineticEnergyKev(lambda, theta), 3) + " keV");
  const double phi = RecoilAngleDeg(lambda, theta);
  kReadouts.Row(7, settings.angle_deg == 0 ? std::string("No recoil: the photon goes straight on.")
                   : settings.angle_deg == kLargestDeg
                       ? std::string("Recoil angle ") + kPhi + " = 0" + kDegree + ": straight on"
                       : std::string("Recoil angle ") + kPhi + " = " + Fixed(phi, 1) + kDegree +
                             " below the axis");
  kReadouts.Row(8, std::string(kDelta) + kLambda + " is the same for every " + kLambda + ":", 1);
  kReadouts.Row(9, "only the angle sets it.", 1);
}

// ---- The chart -------------------------------------------------------------

void DrawChart() {
  SetFillStyle(EmptyFill, 0);
  Bar(0, kChartTop - 24, GetMaxX(), 376);
  Axes(kChart, 15, 0, 1, 0, std::string("scattering angle ") + kTheta + " (degrees)",
       std::string("shift ") + kDelta + kLambda + " (pm)");
  Plot(kChart, ComptonShiftPm, 0, 180, kScatteredColour);
}

void PlaceChartPoint() {
  chart_point.ShowDot(kChart.X(settings.angle_deg), kChart.Y(ComptonShiftPm(settings.angle_deg)), 3,
                      1);
}

void Publish() {
  const double theta = settings.angle_deg, lambda = Lambda();
  SetScreenValue("angle_deg", theta);
  SetScreenValue("wavelength_pm", lambda);
  SetScreenValue("shift_pm", ComptonShiftPm(theta));
  SetScreenValue("scattered_pm", ScatteredWavelengthPm(lambda, theta));
  SetScreenValue("photon_kev", XRayEnergyKev(lambda));
  SetScreenValue("scattered_kev", XRayEnergyKev(ScatteredWavelengthPm(lambda, theta)));
  SetScreenValue("electron_kev", RecoilKineticEnergyKev(lambda, theta));
  SetScreenValue("recoil_deg", RecoilAngleDeg(lambda, theta));
  SetScreenValue("electron_kev_per_c", RecoilMomentumKevPerC(lambda, theta));
  SetScreenValue("exaggeration", Incoming().exaggeration);
}

void ShowAngle() {
  DrawScene();
  DrawReadouts();
  PlaceChartPoint();
  Publish();
}

void Act(int16_t button) {
  bool changed = false;
  switch (button) {
    case kLarger:
    case kSmaller:
      changed = StepSetting(settings.angle_deg, button == kLarger ? kAngleStepDeg : -kAngleStepDeg,
                            0, kLargestDeg);
      break;
    // The table runs from the longest wavelength to the shortest.
    case kLonger:
    case kShorter:
      changed = StepSetting(settings.xray, button == kLonger ? -1 : 1, 0, kXRayCount - 1);
      break;
    default:
      break;
  }
  if (changed) ShowAngle();
}

// A press or drag in the scene turns the scattered photon toward the pointer
// (above or below the axis alike); one on the chart takes the angle there.
void PickAngle() {
  ExplorerPointer at{};
  const bool in_scene = PointerIn(kSceneArea, at);
  if (!in_scene && !PointerIn(kChartArea, at)) return;
  if (in_scene && std::hypot(at.x - kHitX, at.y - kHitY) < 6) return;  // too near to aim
  const int angle =
      in_scene ? static_cast<int>(std::lround(std::abs(std::atan2(kHitY - at.y, at.x - kHitX)) *
                                              180 / std::numbers::pi))
               : static_cast<int>(std::lround(180.0 * (at.x - kChart.left) / kChart.width));
  if (angle == settings.angle_deg) return;
  settings.angle_deg = angle;
  ShowAngle();
}

// What F1 tells about this explorer.
constexpr std::string_view kShows[] = {
    "An X-ray photon hits a free electron and leaves at the angle theta with a longer wavelength;",
    "the electron recoils. The shift depends only on the angle: 2.426 pm (1 - cos theta).",
    "The chart shows the shift against the angle, with the angle now marked.",
};
constexpr std::string_view kTries[] = {
    "Step the angle from 0 to 180 degrees and watch the shift grow to twice 2.426 pm.",
    "Change the wavelength: the shift stays the same, its share of the wavelength does not.",
    "Look at the electron's energy for gamma rays at 180 degrees.",
};
constexpr std::string_view kKeys[] = {
    "Buttons: the angle in 15 degree steps, and the incoming wavelength.",
    "Click or drag in the picture to aim the scattered photon, or on the chart: any angle.",
    "Detector and spectrum: the experiment, its two lines, the momenta and the energies.",
};
constexpr AboutText kAbout{"The Compton scattering explorer", kShows, kTries, kKeys};

void OpenComptonExplorer() {
  OpenExplorer(screens::kComptonExplorer, "COMPTON  SCATTERING  EXPLORER",
               {{kLarger, "Angle", "larger"},
                {kLonger, "Wavelength", "longer"},
                {kDetector, "Detector and", "spectrum"},
                {kSmaller, "Angle", "smaller"},
                {kShorter, "Wavelength", "shorter"},
                {kQuit, "Quit", ""}},
               kQuit, {{kLarger, kSmaller}, {kLonger, kShorter}}, kAbout);
  DrawScene();
  DrawReadouts();
  DrawChart();
  PlaceChartPoint();
  Publish();
}

}  // namespace

void RunComptonExplorer(int16_t& choice) {
  settings = Settings{};
  OpenComptonExplorer();
  while ((choice = PollExplorer()) != kQuit) {
    if (choice == kDetector) {
      chart_point.Hide();
      RunComptonDetector(choice, Lambda(), Incoming().name);
      OpenComptonExplorer();
      continue;
    }
    Act(choice);
    PickAngle();
  }
  chart_point.Hide();
  CloseExplorer();
}
