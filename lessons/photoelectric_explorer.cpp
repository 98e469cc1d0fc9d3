// SPDX-License-Identifier: GPL-2.0-or-later
// The photoelectric effect explorer: a lamp shines on the metal cathode of a
// vacuum tube; photons fly to it and, above the threshold only, free electrons
// that fly to the anode, at a rate set by the intensity. Readouts of the
// photon's energy, the fastest electrons' energy and the stopping voltage, and
// the stopping voltage against frequency for every metal with the current
// point. Built on the explorer frame; physics in physics/photoelectric.h;
// the particles move once a paced frame.
#include "lessons/photoelectric_explorer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "lessons/explorer_frame.h"
#include "lessons/photoelectric_circuit.h"
#include "physics/constants.h"
#include "physics/photoelectric.h"
#include "platform/graph.h"
#include "platform/pacing.h"
#include "toolkit/drawing_kit.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"
#include "toolkit/session.h"
#include "toolkit/start_values.h"

namespace {

using drawing_kit::Axes;
using drawing_kit::Chart;
using drawing_kit::DashedLine;
using drawing_kit::DecimalsToTellApart;
using drawing_kit::Disc;
using drawing_kit::FineLabel;
using drawing_kit::FineLabelWidth;
using drawing_kit::Fixed;
using drawing_kit::Plot;
using drawing_kit::Scientific;

enum : int16_t {
  kLonger = 1,
  kBrighter = 2,
  kNextMetal = 3,
  kCircuit = 4,
  kShorter = 5,
  kDimmer = 6,
  kPreviousMetal = 7,
  kQuit = 8
};

constexpr int kShortestNm = 100, kLongestNm = 850, kStepNm = 10;
constexpr int kBrightest = 4;  // intensity 0 (dark) to 4 (100 %)
constexpr int kStartMetal = 2, kStartNm = 400, kStartIntensity = 2;
// The intensity is the light's power on the cathode, 1 μW at 100 %; each dot
// drawn stands for kPhotonsPerDot photons, so at 400 nm and 100 % twenty dots
// leave the lamp a second, and at equal power more at a longer wavelength.
constexpr double kFullPowerW = 1e-6, kPhotonsPerDot = 1e11;
constexpr int kFramesPerSecond = 30;

// The apparatus, left of the readouts.
constexpr int kAreaLeft = 8, kAreaTop = 46, kAreaRight = 262, kAreaBottom = 228;
constexpr int kLampX = 176, kLampY = 66;  // above the tube, shining on the cathode's face
constexpr int kTubeLeft = 70, kTubeTop = 96, kTubeRight = 250, kTubeBottom = 206;
constexpr int kCathodeLeft = 84, kCathodeFace = 90, kPlateTop = 110, kPlateBottom = 192;
constexpr int kAnodeFace = 232, kAnodeRight = 237;
constexpr double kPhotonSpeedPx = 8.0;

// The readouts, right of the apparatus.
constexpr ReadoutColumn kReadouts{268, 54, 17, 368};

// The stopping voltage chart below both.
// The visible and the near ultraviolet, with the lines carried on (dashed)
// to their intercepts -φ/e at f = 0.
const Chart kChart{70, 340, 530, 88, 0.0, 1600.0, -6.0, 5.0};
constexpr int kChartTop = 252;
const ExplorerArea kChartArea{kChart.left, kChartTop, kChart.left + kChart.width, kChart.bottom};

struct Settings {
  int metal = kStartMetal;
  int wavelength_nm = kStartNm;
  int intensity = kStartIntensity;
};

struct Particle {
  double x, y, dx, dy;
  bool electron;
  PixelMarker marker;
};

struct Flow {
  std::vector<Particle> particles;
  long frame = 0, photons_sent = 0, photons_arrived = 0, electrons_freed = 0;
  double dots_due = 0;  // dots the light owes, carried from frame to frame
};

Settings settings;
Flow flow;
PixelMarker chart_point;
const StartValues kExplorerStart(settings, flow, chart_point);

const Metal& CurrentMetal() { return kMetals[settings.metal]; }
double WorkFunction() { return CurrentMetal().work_function_ev; }

// An even spread over (0, 1) that never repeats: the golden ratio's multiples.
double Spread(long k) {
  const double v = static_cast<double>(k) * 0.6180339887498949;
  return v - std::floor(v);
}

// ---- The apparatus --------------------------------------------------------

// Light the eye sees is drawn in solid lines, the rest dotted in grey.
void BeamEdge(int x1, int y1, int x2, int y2, int colour, bool seen) {
  if (seen) {
    SetColor(colour);
    Line(x1, y1, x2, y2);
    return;
  }
  DashedLine(x1, y1, x2, y2, colour, 0, 3);
}

// The beam from the lamp onto the cathode's face toward the anode; none in the dark.
void DrawBeamEdges() {
  if (settings.intensity == 0) return;
  const int colour = LightColour(settings.wavelength_nm);
  const bool seen = colour != 8;
  SetLineStyle(SolidLn, 0, NormWidth);
  BeamEdge(kLampX - 6, kLampY + 4, kCathodeFace + 1, kPlateTop, colour, seen);
  BeamEdge(kLampX - 3, kLampY + 7, kCathodeFace + 1, kPlateBottom, colour, seen);
}

void DrawLamp() {
  SetLineStyle(SolidLn, 0, NormWidth);
  Disc(kLampX, kLampY, 8, settings.intensity == 0 ? 7 : LightColour(settings.wavelength_nm));
  SetColor(15);
  Circle(kLampX, kLampY, 8);
  FineLabel(kLampX + 14, kLampY - 8, "lamp", 15);
  FineLabel(kAreaLeft + 4, kAreaTop + 6, "each dot: 10^{11} photons", 15);
}

void DrawTube() {
  SetColor(7);
  SetLineStyle(SolidLn, 0, NormWidth);
  DrawRoundedFrame(kTubeLeft, kTubeTop, kTubeRight, kTubeBottom, 12);
  SetFillStyle(SolidFill, 8);
  Bar(kCathodeLeft, kPlateTop, kCathodeFace, kPlateBottom);
  Bar(kAnodeFace, kPlateTop, kAnodeRight, kPlateBottom);
  FineLabel(kCathodeLeft + 3, kTubeBottom + 10,
            std::string("cathode: ") + std::string(CurrentMetal().name), 15, CenterText);
  FineLabel(kAnodeFace + 3, kTubeBottom + 10, "anode", 15, CenterText);
}

void DrawApparatus() {
  SetFillStyle(EmptyFill, 0);
  Bar(kAreaLeft, kAreaTop, kAreaRight, kAreaBottom);
  DrawTube();
  DrawBeamEdges();
  DrawLamp();
}

// ---- The particles ---------------------------------------------------------

double LightPowerW() { return kFullPowerW * settings.intensity / kBrightest; }
double PhotonsPerSecond() { return PhotonRatePerS(LightPowerW(), settings.wavelength_nm); }
double DotsPerSecond() { return PhotonsPerSecond() / kPhotonsPerDot; }

void HideParticles() {
  for (auto it = flow.particles.rbegin(); it != flow.particles.rend(); ++it) it->marker.Hide();
}

void ShowParticles() {
  const int photon_colour = LightColour(settings.wavelength_nm);
  for (Particle& p : flow.particles) {
    p.marker.ShowDot(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)), 2,
                     p.electron ? 1 : photon_colour);
  }
}

// The flow starts afresh whenever the light or the metal changes.
void RestartFlow() {
  HideParticles();
  flow = Flow{};
}

void SendPhoton() {
  const double target_y =
      kPlateTop + 4 + Spread(flow.photons_sent) * (kPlateBottom - kPlateTop - 8);
  const double dx = kCathodeFace + 2 - kLampX, dy = target_y - kLampY;
  const double length = std::hypot(dx, dy);
  flow.particles.push_back({kLampX + 0.0,
                            kLampY + 0.0,
                            dx / length * kPhotonSpeedPx,
                            dy / length * kPhotonSpeedPx,
                            false,
                            {}});
  ++flow.photons_sent;
}

// Electrons leave with energies spread up to KE max; their speed goes with
// the square root of their energy.
void FreeElectron(double y) {
  const double ke = MaxKineticEnergyEv(settings.wavelength_nm, WorkFunction()) *
                    (0.3 + 0.7 * Spread(flow.electrons_freed + 7));
  const double speed = std::min(9.0, 1.0 + 2.5 * std::sqrt(ke));
  flow.particles.push_back({kCathodeFace + 4.0, y, speed, 0.0, true, {}});
  ++flow.electrons_freed;
}

// Moves every particle one frame on; a photon that reaches the cathode is
// absorbed and frees an electron if it is above the threshold.
void StepParticles() {
  std::vector<Particle> moved;
  std::vector<double> freed_at;
  for (Particle& p : flow.particles) {
    p.x += p.dx;
    p.y += p.dy;
    if (!p.electron && p.x <= kCathodeFace + 3) {
      ++flow.photons_arrived;
      if (FreesElectrons(settings.wavelength_nm, WorkFunction())) freed_at.push_back(p.y);
    } else if (!(p.electron && p.x >= kAnodeFace - 3)) {
      moved.push_back(std::move(p));
    }
  }
  flow.particles = std::move(moved);
  for (double y : freed_at) FreeElectron(y);
  flow.dots_due += DotsPerSecond() / kFramesPerSecond;
  for (; flow.dots_due >= 1; flow.dots_due -= 1) SendPhoton();
  ++flow.frame;
}

void AnimateFrame() {
  HideParticles();
  StepParticles();
  ShowParticles();
}

// ---- Readouts --------------------------------------------------------------

constexpr char kLambda[] = "λ", kPhi[] = "φ";

// A photon rate as the readouts write it: "0" in the dark, else 1.01×10^{12}.
std::string Rate(double per_s) { return per_s > 0 ? Scientific(per_s, 3) : std::string("0"); }

void DrawReadouts() {
  const double nm = settings.wavelength_nm, phi = WorkFunction();
  const bool frees = FreesElectrons(nm, phi);
  const double ke = MaxKineticEnergyEv(nm, phi);
  // Near the threshold enough digits that the photon's energy never reads as φ.
  const int digits = DecimalsToTellApart(PhotonEnergyEv(nm), phi, 2, 4);
  kReadouts.Row(0, "Metal: " + std::string(CurrentMetal().name) + ",  work function " + kPhi +
                       " = " + Fixed(phi, 2) + " eV");
  kReadouts.Row(1, std::string("Light: ") + kLambda + " = " +
                       std::to_string(settings.wavelength_nm) + " nm,  " +
                       std::string(LightName(nm)));
  kReadouts.Row(2, std::string("Frequency: f = c / ") + kLambda + " = " +
                       Fixed(FrequencyThz(nm), 0) + " THz");
  kReadouts.Row(3, "Photon energy: E = h f = " + Fixed(PhotonEnergyEv(nm), digits) + " eV");
  kReadouts.Row(4, std::string("Threshold: ") + kLambda +
                       "0 = " + Fixed(ThresholdWavelengthNm(phi), 0) +
                       " nm,  f0 = " + Fixed(ThresholdFrequencyThz(phi), 0) + " THz");
  kReadouts.Row(5, frees ? std::string("Fastest electrons: KE = h f - ") + kPhi + " = " +
                               Fixed(ke, digits) + " eV"
                         : std::string("Fastest electrons: none, as h f < ") + kPhi + " = " +
                               Fixed(phi, digits) + " eV");
  kReadouts.Row(6, frees ? "Stopping voltage: V = KE / e = " + Fixed(ke, digits) + " V"
                         : std::string("Stopping voltage: -  (nothing to stop)"));
  kReadouts.Row(7, "Power " + Fixed(LightPowerW() * 1e6, 2) + " μW (" +
                       std::to_string(25 * settings.intensity) +
                       " %):  " + Rate(PhotonsPerSecond()) + " photons/s");
  if (frees) {
    kReadouts.Row(8, "Above the threshold: each photon absorbed", 2);
    kReadouts.Row(9, "frees one electron; brighter light, more.", 2);
  } else {
    kReadouts.Row(8, "Below the threshold: no electron is freed,", 4);
    kReadouts.Row(9, "however bright the light.", 4);
  }
}

// ---- The chart -------------------------------------------------------------

// The visible band along the frequency axis, in its colours.
void DrawVisibleBand() {
  for (int nm = 380; nm <= 750; nm += 2) {
    SetColor(LightColour(nm));
    const int x = kChart.X(FrequencyThz(nm));
    Line(x, kChart.bottom - 4, x, kChart.bottom - 1);
  }
}

// Solid from the threshold on; below it, where there is nothing to stop, the
// line carried on dashed to its intercept -φ/e at f = 0.
void DrawMetalLine(const Metal& metal, int colour) {
  const double phi = metal.work_function_ev, f0 = ThresholdFrequencyThz(phi);
  Plot(
      kChart, [phi](double f) { return StoppingLineV(f, phi); }, f0, kChart.x1, colour);
  DashedLine(kChart.X(0), kChart.Y(-phi), kChart.X(f0), kChart.Y(0), colour, 2, 5);
}

void DrawChart() {
  chart_point.Hide();
  SetFillStyle(EmptyFill, 0);
  Bar(0, kChartTop - 24, GetMaxX(), 376);
  Axes(kChart, 200, 0, 2, 0, "frequency f (THz)", "stopping voltage (V)");
  DashedLine(kChart.X(0), kChart.Y(0), kChart.X(kChart.x1), kChart.Y(0), 7, 1, 4);
  DrawVisibleBand();
  for (const Metal& metal : kMetals) {
    if (&metal != &CurrentMetal()) DrawMetalLine(metal, 7);
  }
  DrawMetalLine(CurrentMetal(), 1);
  FineLabel(kChart.X(0) + 6, kChart.Y(-WorkFunction()) + 2, std::string("-") + kPhi + " / e", 1);
  const std::string name = std::string(CurrentMetal().name) + " (blue),  ";
  FineLabel(kChart.left + 12, kChartTop + 4, name, 1);
  FineLabel(kChart.left + 12 + FineLabelWidth(name), kChartTop + 4,
            "the other metals (grey): all of slope h / e", 15);
}

// At its stopping voltage, or on the zero line below the threshold; light
// past the chart's right end is marked at the end, an arrow beside it.
void PlaceChartPoint() {
  const double nm = settings.wavelength_nm;
  const double f = FrequencyThz(nm);
  const bool past = f > kChart.x1;
  const double v = StoppingVoltageV(nm, WorkFunction());
  chart_point.ShowDot(kChart.X(std::min(f, kChart.x1)), kChart.Y(std::min(v, kChart.y1)), 3, 4);
  SetFillStyle(EmptyFill, 0);
  Bar(kChart.X(kChart.x1) + 4, kChartTop, GetMaxX(), kChart.bottom);
  if (past)
    drawing_kit::Arrow(kChart.X(kChart.x1) + 5, kChartTop + 10, GetMaxX() - 4, kChartTop + 10, 4);
}

// ---- State for the dumps ---------------------------------------------------

void PublishSettings() {
  const double nm = settings.wavelength_nm, phi = WorkFunction();
  SetScreenValue("metal", CurrentMetal().name);
  SetScreenValue("work_function_ev", phi);
  SetScreenValue("wavelength_nm", nm);
  SetScreenValue("light", LightName(nm));
  SetScreenValue("intensity_percent", 25.0 * settings.intensity);
  SetScreenValue("frequency_thz", FrequencyThz(nm));
  SetScreenValue("photon_energy_ev", PhotonEnergyEv(nm));
  SetScreenValue("threshold_nm", ThresholdWavelengthNm(phi));
  SetScreenValue("ke_max_ev", MaxKineticEnergyEv(nm, phi));
  SetScreenValue("stopping_voltage_v", FreesElectrons(nm, phi) ? StoppingVoltageV(nm, phi) : NAN);
  SetScreenValue("light_power_w", LightPowerW());
  SetScreenValue("photons_per_s", PhotonsPerSecond());
  SetScreenValue("dots_per_s", DotsPerSecond());
}

void PublishFlow() {
  SetScreenValue("photons_arrived", static_cast<double>(flow.photons_arrived));
  SetScreenValue("electrons_freed", static_cast<double>(flow.electrons_freed));
}

// ---- Steps -----------------------------------------------------------------

void ShowNewLight() {
  RestartFlow();
  DrawApparatus();
  PlaceChartPoint();
}

// A press or drag on the chart picks the light of the frequency there, to the
// nearest 10 nm within the lamp's range.
void PickLight() {
  ExplorerPointer at{};
  if (!PointerIn(kChartArea, at)) return;
  const double f = kChart.x1 * (at.x - kChart.left) / kChart.width;
  const double nm = f > 0 ? constants::kLightSpeed * 1e-3 / f : kLongestNm;
  const int picked =
      std::clamp(static_cast<int>(std::lround(nm / kStepNm)) * kStepNm, kShortestNm, kLongestNm);
  if (picked == settings.wavelength_nm) return;
  settings.wavelength_nm = picked;
  ShowNewLight();
  DrawReadouts();
  PublishSettings();
}

// Applies one button; redraws the parts it changes.
void Act(int16_t button) {
  switch (button) {
    case kLonger:
    case kShorter:
      if (!StepSetting(settings.wavelength_nm, button == kLonger ? kStepNm : -kStepNm, kShortestNm,
                       kLongestNm))
        return;
      ShowNewLight();
      break;
    case kBrighter:
    case kDimmer:
      if (!StepSetting(settings.intensity, button == kBrighter ? 1 : -1, 0, kBrightest)) return;
      HideParticles();
      DrawApparatus();
      ShowParticles();
      break;
    case kNextMetal:
    case kPreviousMetal:
      if (!StepSetting(settings.metal, button == kNextMetal ? 1 : -1, 0, kMetalCount - 1)) return;
      RestartFlow();
      DrawApparatus();
      DrawChart();
      PlaceChartPoint();
      break;
    default:
      return;
  }
  DrawReadouts();
  PublishSettings();
}

// What F1 tells about this explorer.
constexpr std::string_view kShows[] = {
    "Light from a lamp falls on a metal plate (the cathode) in a vacuum tube. A photon gives all",
    "its energy h f to one electron: above the threshold the electron leaves with h f - φ at most.",
    "The chart shows the stopping voltage against frequency for every metal, with the light now.",
};
constexpr std::string_view kTries[] = {
    "Step the wavelength down until electrons leave; note the threshold wavelength.",
    "Make the light brighter below the threshold: still no electron leaves.",
    "Change the metal: its line on the chart moves, but keeps the same slope h / e.",
};
constexpr std::string_view kKeys[] = {
    "Buttons: wavelength, intensity (the light's power) and metal, each stepped both ways.",
    "Click or drag on the chart: the light of that frequency. Circuit and ammeter: the",
    "experiment, measuring h / e and the work function of an unknown metal.",
};
constexpr AboutText kAbout{"The photoelectric effect explorer", kShows, kTries, kKeys};

void OpenPhotoelectricExplorer() {
  OpenExplorer(screens::kPhotoelectricExplorer, "PHOTOELECTRIC  EFFECT  EXPLORER",
               {{kLonger, "Wavelength", "longer"},
                {kBrighter, "Intensity", "higher"},
                {kNextMetal, "Metal", "next"},
                {kCircuit, "Circuit and", "ammeter"},
                {kShorter, "Wavelength", "shorter"},
                {kDimmer, "Intensity", "lower"},
                {kPreviousMetal, "Metal", "previous"},
                {kQuit, "Quit", ""}},
               kQuit,
               {{kLonger, kShorter}, {kBrighter, kDimmer}, {kNextMetal, kPreviousMetal, kOnce}},
               kAbout);
  // The parts draw with the graphics library only: a helper's keyboard flush
  // in every frame would lose the keys typed meanwhile.
  DrawApparatus();
  DrawReadouts();
  DrawChart();
  PlaceChartPoint();
  PublishSettings();
  PublishFlow();
}

}  // namespace

void RunPhotoelectricExplorer(int16_t& choice) {
  settings = Settings{};
  flow = Flow{};
  OpenPhotoelectricExplorer();
  // The flight moves a frame at a time; a press between two frames is read
  // and shown at once, not at the next frame.
  bool frame_due = true;
  while ((choice = PollExplorer()) != kQuit) {
    if (choice == kCircuit) {
      // The experiment has a metal of its own; back here the flow starts afresh.
      RestartFlow();
      chart_point.Hide();
      RunPhotoelectricCircuit(choice);
      OpenPhotoelectricExplorer();
      continue;
    }
    Act(choice);
    PickLight();
    if (frame_due) {
      AnimateFrame();
      PublishFlow();
    }
    frame_due = PaceFrameUnlessInput(PaceKind::ExplorerFrame);
  }
  RestartFlow();
  chart_point.Hide();
  CloseExplorer();
}
