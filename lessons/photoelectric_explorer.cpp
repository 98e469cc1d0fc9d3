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
#include "physics/photoelectric.h"
#include "platform/graph.h"
#include "platform/pacing.h"
#include "toolkit/drawing_kit.h"
#include "toolkit/screen_state.h"
#include "toolkit/session.h"
#include "toolkit/start_values.h"

namespace {

using drawing_kit::Axes;
using drawing_kit::Chart;
using drawing_kit::DashedLine;
using drawing_kit::Disc;
using drawing_kit::FineLabel;
using drawing_kit::FineLabelWidth;
using drawing_kit::Fixed;
using drawing_kit::Plot;

enum : int16_t {
  kLonger = 1,
  kBrighter = 2,
  kNextMetal = 3,
  kShorter = 5,
  kDimmer = 6,
  kPreviousMetal = 7,
  kQuit = 8
};

constexpr int kShortestNm = 100, kLongestNm = 850, kStepNm = 10;
constexpr int kBrightest = 4;  // intensity 0 (dark) to 4 (100 %)
constexpr int kStartMetal = 2, kStartNm = 400, kStartIntensity = 2;
// At intensity k, k photons leave the lamp every kRoundFrames frames.
constexpr int kRoundFrames = 6;
constexpr int kFramesPerSecond = 30;

// The apparatus, left of the readouts.
constexpr int kAreaLeft = 8, kAreaTop = 46, kAreaRight = 262, kAreaBottom = 228;
constexpr int kLampX = 34, kLampY = 64;
constexpr int kTubeLeft = 70, kTubeTop = 96, kTubeRight = 250, kTubeBottom = 206;
constexpr int kCathodeLeft = 84, kCathodeFace = 90, kPlateTop = 110, kPlateBottom = 192;
constexpr int kAnodeFace = 232, kAnodeRight = 237;
constexpr double kPhotonSpeedPx = 8.0;

// The readouts, right of the apparatus.
constexpr int kReadoutX = 268, kReadoutWidth = 368, kFirstReadoutY = 54, kReadoutStep = 17;

// The stopping voltage chart below both.
const Chart kChart{70, 344, 530, 92, 0.0, 3000.0, 0.0, 11.0};
constexpr int kChartTop = 252;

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

void DrawBeamEdges() {
  const int colour = LightColour(settings.wavelength_nm);
  const bool seen = colour != 8;
  SetLineStyle(SolidLn, 0, NormWidth);
  BeamEdge(kLampX + 6, kLampY + 4, kCathodeFace - 1, kPlateTop, colour, seen);
  BeamEdge(kLampX + 2, kLampY + 7, kCathodeFace - 1, kPlateBottom, colour, seen);
}

void DrawLamp() {
  SetLineStyle(SolidLn, 0, NormWidth);
  Disc(kLampX, kLampY, 8, settings.intensity == 0 ? 7 : LightColour(settings.wavelength_nm));
  SetColor(15);
  Circle(kLampX, kLampY, 8);
  FineLabel(kLampX + 14, kLampY - 8, "lamp", 15);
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
  const double dx = kCathodeFace - 2 - kLampX, dy = target_y - kLampY;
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
    if (!p.electron && p.x >= kCathodeFace - 3) {
      ++flow.photons_arrived;
      if (FreesElectrons(settings.wavelength_nm, WorkFunction())) freed_at.push_back(p.y);
    } else if (!(p.electron && p.x >= kAnodeFace - 3)) {
      moved.push_back(std::move(p));
    }
  }
  flow.particles = std::move(moved);
  for (double y : freed_at) FreeElectron(y);
  if (flow.frame % kRoundFrames == 0) {
    for (int k = 0; k < settings.intensity; ++k) SendPhoton();
  }
  ++flow.frame;
}

void AnimateFrame() {
  HideParticles();
  StepParticles();
  ShowParticles();
}

// ---- Readouts --------------------------------------------------------------

constexpr char kLambda[] = "λ", kPhi[] = "φ";

int PhotonsPerSecond() { return settings.intensity * kFramesPerSecond / kRoundFrames; }

void Readout(int row, const std::string& text, int colour = 15) {
  DrawReadout(text, kReadoutX, kFirstReadoutY + row * kReadoutStep, kReadoutWidth, colour);
}

void DrawReadouts() {
  const double nm = settings.wavelength_nm, phi = WorkFunction();
  const bool frees = FreesElectrons(nm, phi);
  const double ke = MaxKineticEnergyEv(nm, phi);
  Readout(0, "Metal: " + std::string(CurrentMetal().name) + ",  work function " + kPhi + " = " +
                 Fixed(phi, 2) + " eV");
  Readout(1, std::string("Light: ") + kLambda + " = " + std::to_string(settings.wavelength_nm) +
                 " nm,  " + std::string(LightName(nm)));
  Readout(2, std::string("Frequency: f = c / ") + kLambda + " = " + Fixed(FrequencyThz(nm), 0) +
                 " THz");
  Readout(3, "Photon energy: E = h f = " + Fixed(PhotonEnergyEv(nm), 2) + " eV");
  Readout(4, std::string("Threshold: ") + kLambda + "0 = " + Fixed(ThresholdWavelengthNm(phi), 0) +
                 " nm,  f0 = " + Fixed(ThresholdFrequencyThz(phi), 0) + " THz");
  Readout(
      5, frees ? std::string("Fastest electrons: KE = h f - ") + kPhi + " = " + Fixed(ke, 2) + " eV"
               : std::string("Fastest electrons: none, as h f < ") + kPhi);
  Readout(6, "Stopping voltage: V = KE / e = " + Fixed(ke, 2) + " V");
  Readout(7, "Intensity " + std::to_string(25 * settings.intensity) +
                 " %:  " + std::to_string(PhotonsPerSecond()) + " photons/s,  " +
                 std::to_string(frees ? PhotonsPerSecond() : 0) + " electrons/s");
  if (frees) {
    Readout(8, "Above the threshold: each photon drawn", 2);
    Readout(9, "frees one electron; brighter light, more.", 2);
  } else {
    Readout(8, "Below the threshold: no electron is freed,", 4);
    Readout(9, "however bright the light.", 4);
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

void DrawMetalLine(const Metal& metal, int colour) {
  const double phi = metal.work_function_ev;
  Plot(
      kChart, [phi](double f) { return StoppingLineV(f, phi); }, ThresholdFrequencyThz(phi),
      kChart.x1, colour);
}

void DrawChart() {
  chart_point.Hide();
  SetFillStyle(EmptyFill, 0);
  Bar(0, kChartTop - 24, GetMaxX(), 376);
  Axes(kChart, 500, 0, 2, 0, "frequency f (THz)", "stopping voltage (V)");
  DrawVisibleBand();
  for (const Metal& metal : kMetals) {
    if (&metal != &CurrentMetal()) DrawMetalLine(metal, 7);
  }
  DrawMetalLine(CurrentMetal(), 1);
  const std::string name = std::string(CurrentMetal().name) + " (blue),  ";
  FineLabel(kChart.left + 12, kChartTop + 4, name, 1);
  FineLabel(kChart.left + 12 + FineLabelWidth(name), kChartTop + 4,
            "the other metals (grey): all of slope h / e", 15);
}

void PlaceChartPoint() {
  const double nm = settings.wavelength_nm;
  const double f = FrequencyThz(nm);
  chart_point.ShowDot(kChart.X(f), kChart.Y(StoppingVoltageV(nm, WorkFunction())), 3, 4);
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
  SetScreenValue("stopping_voltage_v", StoppingVoltageV(nm, phi));
  SetScreenValue("photons_per_s", PhotonsPerSecond());
}

void PublishFlow() {
  SetScreenValue("photons_arrived", static_cast<double>(flow.photons_arrived));
  SetScreenValue("electrons_freed", static_cast<double>(flow.electrons_freed));
}

// ---- Steps -----------------------------------------------------------------

// Applies one button; redraws the parts it changes.
void Act(int16_t button) {
  switch (button) {
    case kLonger:
    case kShorter:
      if (!StepSetting(settings.wavelength_nm, button == kLonger ? kStepNm : -kStepNm, kShortestNm,
                       kLongestNm))
        return;
      RestartFlow();
      DrawApparatus();
      PlaceChartPoint();
      break;
    case kBrighter:
    case kDimmer:
      if (!StepSetting(settings.intensity, button == kBrighter ? 1 : -1, 0, kBrightest)) return;
      HideParticles();
      DrawLamp();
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
    "Buttons: wavelength, intensity and metal, each stepped both ways.",
};
constexpr AboutText kAbout{"The photoelectric effect explorer", kShows, kTries, kKeys};

}  // namespace

void RunPhotoelectricExplorer(int16_t& choice) {
  settings = Settings{};
  flow = Flow{};
  OpenExplorer("photoelectric-explorer", "PHOTOELECTRIC  EFFECT  EXPLORER",
               {{kLonger, "Wavelength", "longer"},
                {kBrighter, "Intensity", "higher"},
                {kNextMetal, "Metal", "next"},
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
  while ((choice = PollExplorer()) != kQuit) {
    Act(choice);
    AnimateFrame();
    PublishFlow();
    PaceFrame(PaceKind::ExplorerFrame);
  }
  RestartFlow();
  chart_point.Hide();
  CloseExplorer();
}
