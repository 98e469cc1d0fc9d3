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

#include "lessons/explorer_frame.h"
#include "physics/compton.h"
#include "physics/constants.h"
#include "platform/graph.h"
#include "toolkit/drawing_kit.h"
#include "toolkit/screen_state.h"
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

enum : int16_t { kLarger = 1, kLonger = 2, kSmaller = 5, kShorter = 6, kQuit = 8 };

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
constexpr int kIncomingLength = 150, kScatteredLength = 86, kRecoilLength = 60;
constexpr double kDrawnWavelengthPx = 14.0, kAmplitudePx = 6.0;
constexpr int kCompareY = 192, kCompareLength = 110;  // the waves compared, lower left
constexpr int kIncomingColour = 4, kScatteredColour = 12, kElectronColour = 1;

constexpr int kReadoutX = 344, kReadoutWidth = 292, kFirstReadoutY = 54, kReadoutStep = 17;

const Chart kChart{70, 344, 530, 82, 0.0, 180.0, 0.0, 5.0};
constexpr int kChartTop = 262;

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
  DrawWave(kHitX, kHitY, AtAngle(theta), kScatteredLength, DrawnScatteredWavelength(),
           kScatteredColour);
  AngleArc(theta, 26, kScatteredColour);
  const Direction dt = AtAngle(theta / 2);
  FineLabel(kHitX + static_cast<int>(34 * dt.x), kHitY + static_cast<int>(34 * dt.y) - 2, kTheta,
            kScatteredColour, CenterText);
  FineLabel(kSceneLeft + 4, kHitY - 16, std::string("incoming ") + kLambda, kIncomingColour);
  const Direction ds = AtAngle(theta);
  const int end_x = kHitX + static_cast<int>(std::lround((kScatteredLength + 8) * ds.x));
  const int end_y = kHitY + static_cast<int>(std::lround((kScatteredLength + 8) * ds.y));
  // Nearly straight back the scattered wave runs along the incoming one, and
  // its label goes below the two.
  const bool back = theta > 90 && end_y - 10 > kHitY - 24;
  FineLabel(std::clamp(end_x, kSceneLeft + 4, kSceneRight - 70),
            std::clamp(back ? kHitY + 14 : end_y - 10, kSceneTop + 6, kSceneBottom - 20),
            std::string("scattered ") + kLambda + "'", kScatteredColour);
  // The electron: where it was hit, and where it recoils to (none at 0).
  SetLineStyle(SolidLn, 0, NormWidth);
  Disc(kHitX, kHitY, 4, 8);
  if (settings.angle_deg > 0) {
    const double phi = RecoilAngleDeg(Lambda(), theta);
    const Direction de = AtAngle(-phi);
    const int ex = kHitX + static_cast<int>(std::lround(kRecoilLength * de.x));
    const int ey = kHitY + static_cast<int>(std::lround(kRecoilLength * de.y));
    SetColor(kElectronColour);
    Line(kHitX, kHitY, ex, ey);
    Disc(ex, ey, 4, kElectronColour);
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
}

// ---- Readouts --------------------------------------------------------------

void Readout(int row, const std::string& text, int colour = 15) {
  DrawReadout(text, kReadoutX, kFirstReadoutY + row * kReadoutStep, kReadoutWidth, colour);
}

void DrawReadouts() {
  const double theta = settings.angle_deg, lambda = Lambda();
  const double shift = ComptonShiftPm(theta), scattered = ScatteredWavelengthPm(lambda, theta);
  Readout(0, std::string("Scattering angle ") + kTheta + " = " +
                 std::to_string(settings.angle_deg) + kDegree);
  Readout(1, std::string("Incoming ") + kLambda + " = " + Fixed(lambda, 2) + " pm,");
  Readout(2, std::string("   ") + Incoming().name);
  Readout(3, std::string(kDelta) + kLambda + " = " + Fixed(constants::kComptonWavelengthPm, 3) +
                 " pm (1 - cos " + kTheta + ") = " + Fixed(shift, 3) + " pm");
  Readout(4, std::string("Scattered ") + kLambda + "' = " + Fixed(scattered, 3) + " pm");
  Readout(5, "Photon: " + Fixed(XRayEnergyKev(lambda), 2) + " keV " + kArrow + " " +
                 Fixed(XRayEnergyKev(scattered), 2) + " keV");
  Readout(6,
          "Electron's kinetic energy: " + Fixed(RecoilKineticEnergyKev(lambda, theta), 3) + " keV");
  const double phi = RecoilAngleDeg(lambda, theta);
  Readout(7, settings.angle_deg == 0 ? std::string("No recoil: the photon goes straight on.")
             : settings.angle_deg == kLargestDeg
                 ? std::string("Recoil angle ") + kPhi + " = 0" + kDegree + ": straight on"
                 : std::string("Recoil angle ") + kPhi + " = " + Fixed(phi, 1) + kDegree +
                       " below the axis");
  Readout(8, std::string(kDelta) + kLambda + " is the same for every " + kLambda + ":", 1);
  Readout(9, "only the angle sets it.", 1);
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
  SetScreenValue("exaggeration", Incoming().exaggeration);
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
  if (!changed) return;
  DrawScene();
  DrawReadouts();
  PlaceChartPoint();
  Publish();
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
};
constexpr AboutText kAbout{"The Compton scattering explorer", kShows, kTries, kKeys};

}  // namespace

void RunComptonExplorer(int16_t& choice) {
  settings = Settings{};
  OpenExplorer("compton-explorer", "COMPTON  SCATTERING  EXPLORER",
               {{kLarger, "Angle", "larger"},
                {kLonger, "Wavelength", "longer"},
                {kSmaller, "Angle", "smaller"},
                {kShorter, "Wavelength", "shorter"},
                {kQuit, "Quit", ""}},
               kQuit, {{kLarger, kSmaller}, {kLonger, kShorter}}, kAbout);
  DrawScene();
  DrawReadouts();
  DrawChart();
  PlaceChartPoint();
  Publish();
  while ((choice = PollExplorer()) != kQuit) Act(choice);
  chart_point.Hide();
  CloseExplorer();
}
