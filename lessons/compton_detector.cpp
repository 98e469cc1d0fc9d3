// SPDX-License-Identifier: GPL-2.0-or-later
// The Compton experiment's screen: the beam, the target and the detector on
// its circle; the detector's spectrum over a window from 1 pm below lambda to
// 6 pm above it, with both lines marked; the momentum triangle at a scale
// that makes the incoming photon's momentum 88 pixels long; and the energy
// budget as numbers and as two bars of one scale. Nothing moves: the screen
// is redrawn when the detector moves. Physics in physics/compton.h.
#include "lessons/compton_detector.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "lessons/explorer_frame.h"
#include "physics/compton.h"
#include "platform/graph.h"
#include "toolkit/drawing_kit.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"

namespace {

using drawing_kit::Arrow;
using drawing_kit::Chart;
using drawing_kit::Disc;
using drawing_kit::FineLabel;
using drawing_kit::Fixed;
using drawing_kit::kBlue;
using drawing_kit::kGrey;
using drawing_kit::kInk;
using drawing_kit::Label;

enum : int16_t { kUp = 1, kDown = 5, kBack = 8 };

constexpr int kStepDeg = 5, kLargestDeg = 180;
constexpr int kIncomingColour = 4, kScatteredColour = 12, kElectronColour = 1;

struct Detector {
  double lambda_pm;
  std::string name;
  int angle_deg = 90;
  double shifted_pm() const { return ScatteredWavelengthPm(lambda_pm, angle_deg); }
};

double Radians(double deg) { return deg * std::numbers::pi / 180; }

// ---- The scene --------------------------------------------------------------------

constexpr int kSceneLeft = 8, kSceneTop = 46, kSceneRight = 300, kSceneBottom = 226;
constexpr int kTargetX = 160, kTargetY = 170, kDetectorRadius = 100;
const ExplorerArea kSceneArea{kSceneLeft, kSceneTop, kSceneRight, kSceneBottom};

void DrawScene(const Detector& d) {
  SetFillStyle(EmptyFill, 0);
  Bar(kSceneLeft, kSceneTop, kSceneRight, kSceneBottom);
  SetLineStyle(SolidLn, 0, NormWidth);
  // The beam from the left, on through the target.
  SetColor(kIncomingColour);
  Line(kSceneLeft + 4, kTargetY, kTargetX - 8, kTargetY);
  drawing_kit::DashedLine(kTargetX + 8, kTargetY, kTargetX + kDetectorRadius + 20, kTargetY, kGrey,
                          3, 6);
  SetFillStyle(SolidFill, 8);
  Bar(kTargetX - 7, kTargetY - 12, kTargetX + 7, kTargetY + 12);
  FineLabel(kTargetX, kTargetY + 22, "carbon", kInk, CenterText);
  FineLabel(kSceneLeft + 4, kTargetY - 10, d.name, kIncomingColour);
  // The detector's circle, and the detector on it, looking at the target.
  for (int deg = 0; deg <= kLargestDeg; deg += 4) {
    const double t = Radians(deg);
    PutPixel(kTargetX + static_cast<int>(std::lround(kDetectorRadius * std::cos(t))),
             kTargetY - static_cast<int>(std::lround(kDetectorRadius * std::sin(t))), kGrey);
  }
  const double t = Radians(d.angle_deg);
  const int dx = kTargetX + static_cast<int>(std::lround(kDetectorRadius * std::cos(t)));
  const int dy = kTargetY - static_cast<int>(std::lround(kDetectorRadius * std::sin(t)));
  SetColor(kScatteredColour);
  Line(kTargetX, kTargetY, dx, dy);
  Disc(dx, dy, 6, kScatteredColour);
  FineLabel(kSceneLeft + 4, kSceneTop + 6, "detector at " + std::to_string(d.angle_deg) + "°",
            kScatteredColour);
  FineLabel(kSceneLeft + 4, kSceneBottom - 6, "Drag the detector round the target.", kGrey);
}

// ---- The spectrum ------------------------------------------------------------------

Chart SpectrumChart(const Detector& d) {
  const double peak = DetectorSpectrum(d.lambda_pm, 0, d.lambda_pm);
  return {360, 206, 264, 130, d.lambda_pm - 1, d.lambda_pm + 6, 0.0, peak * 1.1};
}

void DrawSpectrum(const Detector& d) {
  const Chart c = SpectrumChart(d);
  SetFillStyle(EmptyFill, 0);
  Bar(c.left - 40, c.bottom - c.height - 24, GetMaxX(), c.bottom + 30);
  drawing_kit::Axes(c, "wavelength at the detector (pm)", "counts (schematic)");
  for (double x = std::ceil(c.x0); x <= c.x1; x += 1) {
    drawing_kit::TickX(c, x, Fixed(x, d.lambda_pm < 10 ? 1 : 0));
  }
  const double lambda = d.lambda_pm, angle = d.angle_deg;
  drawing_kit::Plot(
      c, [lambda, angle](double x) { return DetectorSpectrum(lambda, angle, x); }, c.x0, c.x1,
      kBlue);
  SetLineStyle(SolidLn, 0, NormWidth);
  const int top = c.bottom - c.height;
  drawing_kit::DashedLine(c.X(lambda), top, c.X(lambda), c.bottom, kIncomingColour, 2, 4);
  drawing_kit::DashedLine(c.X(d.shifted_pm()), top + 14, c.X(d.shifted_pm()), c.bottom,
                          kScatteredColour, 2, 4);
  FineLabel(c.X(lambda) + 3, top + 4, "λ: unshifted", kIncomingColour);
  FineLabel(c.X(d.shifted_pm()) + 3, top + 18, "λ': shifted", kScatteredColour);
}

// ---- The momentum triangle and the energy budget -----------------------------------

constexpr int kTriangleX = 40, kTriangleY = 334;
constexpr double kIncomingPx = 88;

void DrawTriangle(const Detector& d) {
  SetFillStyle(EmptyFill, 0);
  Bar(kSceneLeft, kSceneBottom + 4, 318, 372);
  const double p = XRayEnergyKev(d.lambda_pm), q = XRayEnergyKev(d.shifted_pm());
  const double scale = kIncomingPx / p, t = Radians(d.angle_deg);
  // p from O to A; p' from O to B at the angle; p_e from B to A closes it.
  const int ax = kTriangleX + static_cast<int>(std::lround(p * scale)), ay = kTriangleY;
  const int bx = kTriangleX + static_cast<int>(std::lround(q * scale * std::cos(t)));
  const int by = kTriangleY - static_cast<int>(std::lround(q * scale * std::sin(t)));
  const int ox = kTriangleX + (d.angle_deg > 90 ? 90 : 0);  // room for p' pointing back
  Arrow(ox, ay, ax + ox - kTriangleX, ay, kIncomingColour);
  Arrow(ox, ay, bx + ox - kTriangleX, by, kScatteredColour);
  // Straight back the triangle is flat: p_e goes just below the photons' arrows.
  const int flat = std::sin(t) < 0.05 ? 5 : 0;
  if (d.angle_deg > 0) {
    Arrow(bx + ox - kTriangleX, by + flat, ax + ox - kTriangleX, ay + flat, kElectronColour);
  }
  FineLabel(kSceneLeft + 4, kSceneBottom + 8, "momentum, to scale:  p = p' + p_e", kInk);
  const double pe = RecoilMomentumKevPerC(d.lambda_pm, d.angle_deg);
  FineLabel(kSceneLeft + 4, 348,
            "p = " + Fixed(p, 2) + ",  p' = " + Fixed(q, 2) + ",  p_e = " + Fixed(pe, 2) + " keV/c",
            kInk);
  FineLabel(kSceneLeft + 4, 364, "red: the photon before and after; blue: the electron", kGrey);
}

constexpr int kBudgetX = 340, kBudgetWidth = 280;

void DrawBudget(const Detector& d) {
  const double e = XRayEnergyKev(d.lambda_pm), e2 = XRayEnergyKev(d.shifted_pm());
  const double ke = RecoilKineticEnergyKev(d.lambda_pm, d.angle_deg);
  SetFillStyle(EmptyFill, 0);
  Bar(kBudgetX - 4, 250, GetMaxX(), 372);
  Label(kBudgetX, 258, "Energy:  E = E' + KE", kInk);
  Label(kBudgetX, 276, Fixed(e, 3) + " keV = " + Fixed(e2, 3) + " keV + " + Fixed(ke, 3) + " keV",
        kInk);
  // Two bars of one scale: the photon's energy, and what it shares out.
  const int full = kBudgetWidth, part = static_cast<int>(std::lround(full * e2 / e));
  SetFillStyle(SolidFill, kIncomingColour);
  Bar(kBudgetX, 292, kBudgetX + full, 302);
  SetFillStyle(SolidFill, kScatteredColour);
  Bar(kBudgetX, 310, kBudgetX + part, 320);
  SetFillStyle(SolidFill, kElectronColour);
  if (part < full) Bar(kBudgetX + part + 1, 310, kBudgetX + full, 320);
  FineLabel(kBudgetX, 330, "above: E;  below: E' and the electron's KE (blue)", kInk);
  Label(kBudgetX, 348,
        "Δλ = λ' - λ = " + Fixed(d.shifted_pm() - d.lambda_pm, 3) + " pm at " +
            std::to_string(d.angle_deg) + "°",
        kInk);
}

void Publish(const Detector& d) {
  SetScreenValue("angle_deg", d.angle_deg);
  SetScreenValue("wavelength_pm", d.lambda_pm);
  SetScreenValue("shifted_pm", d.shifted_pm());
  SetScreenValue("photon_kev", XRayEnergyKev(d.lambda_pm));
  SetScreenValue("scattered_kev", XRayEnergyKev(d.shifted_pm()));
  SetScreenValue("electron_kev", RecoilKineticEnergyKev(d.lambda_pm, d.angle_deg));
  SetScreenValue("electron_kev_per_c", RecoilMomentumKevPerC(d.lambda_pm, d.angle_deg));
}

void Show(const Detector& d) {
  DrawScene(d);
  DrawSpectrum(d);
  DrawTriangle(d);
  DrawBudget(d);
  Publish(d);
}

// A press or drag in the scene moves the detector to the pointer's angle
// about the target, above or below the beam alike.
bool DragDetector(Detector& d) {
  ExplorerPointer at{};
  if (!PointerIn(kSceneArea, at)) return false;
  if (std::hypot(at.x - kTargetX, at.y - kTargetY) < 10) return false;
  const int angle = static_cast<int>(
      std::lround(std::abs(std::atan2(kTargetY - at.y, at.x - kTargetX)) * 180 / std::numbers::pi));
  if (angle == d.angle_deg) return false;
  d.angle_deg = angle;
  return true;
}

constexpr std::string_view kShows[] = {
    "X-rays on a carbon target; a detector at the angle θ measures the scattered spectrum.",
    "Two lines: λ, from electrons bound tightly (the whole atom recoils), and λ' = λ + Δλ,",
    "from the loosely bound ones. Below: the momenta, to scale, and the energy shared out.",
};
constexpr std::string_view kTries[] = {
    "Move the detector from 0 to 180 degrees: the shifted line moves off, the other stays.",
    "Watch the triangle: the electron's momentum closes p = p' + p_e at every angle.",
    "Compare E with E' + KE: the photon's loss is the electron's energy.",
};
constexpr std::string_view kKeys[] = {
    "Buttons: the detector up or down by 5 degrees, and back to the explorer.",
    "Press or drag in the picture: the detector goes to that angle.",
};
constexpr AboutText kAbout{"The Compton experiment", kShows, kTries, kKeys};

}  // namespace

void RunComptonDetector(int16_t& choice, double wavelength_pm, std::string_view name) {
  OpenExplorer(screens::kComptonDetector, "COMPTON  EXPERIMENT",
               {{kUp, "Detector", "up"}, {kDown, "Detector", "down"}, {kBack, "Back", ""}}, kBack,
               {{kUp, kDown}}, kAbout);
  Detector d{wavelength_pm, std::string(name)};
  Show(d);
  while ((choice = PollExplorer()) != kBack) {
    bool changed = DragDetector(d);
    if (choice == kUp || choice == kDown)
      changed =
          StepSetting(d.angle_deg, choice == kUp ? kStepDeg : -kStepDeg, 0, kLargestDeg) || changed;
    if (changed) Show(d);
  }
  CloseExplorer();
}
