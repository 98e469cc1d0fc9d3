// SPDX-License-Identifier: GPL-2.0-or-later
// The photoelectric experiment: the circuit drawn with the voltage source's
// polarity and the ammeter's reading, the current against the voltage for
// the light now and for the last lights before it (the stopping voltage the
// same at every intensity, the saturation current in proportion to it), and
// the student's kept points with their fitted line. The metal is drawn at
// random from the table as the screen opens (the program's generator, so a
// fixed seed repeats it). Nothing moves: the screen is redrawn when a setting
// changes, and the electrons in the tube move once a paced frame: each leaves
// the cathode with a kinetic energy spread evenly up to KE max, gains or loses
// e V x / d on its way across the gap d, and turns back where it has none
// left; each dot stands for 10^11 electrons, as the photons' dots do in the
// explorer. Built on the explorer frame; physics in physics/photoelectric.h.
#include "lessons/photoelectric_circuit.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "lessons/explorer_frame.h"
#include "physics/constants.h"
#include "physics/photoelectric.h"
#include "platform/graph.h"
#include "platform/pacing.h"
#include "platform/random.h"
#include "toolkit/drawing_kit.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"
#include "toolkit/session.h"
#include "toolkit/start_values.h"

namespace {

using drawing_kit::Chart;
using drawing_kit::Disc;
using drawing_kit::FineLabel;
using drawing_kit::Fixed;
using drawing_kit::kBlue;
using drawing_kit::kGrey;
using drawing_kit::kInk;
using drawing_kit::kRed;
using drawing_kit::Label;
using drawing_kit::Plot;
using drawing_kit::Scientific;

enum : int16_t {
  kVoltageUp = 1,
  kLonger = 2,
  kNextIntensity = 3,
  kKeepPoint = 4,
  kVoltageDown = 5,
  kShorter = 6,
  kReveal = 7,
  kQuit = 8
};

constexpr int kLowestTenths = -50, kHighestTenths = 30;  // -5.0 to +3.0 V
constexpr int kShortestNm = 180, kLongestNm = 700, kStepNm = 10;
constexpr int kQuarters = 4;  // the intensity in quarters of the full 1 μW
constexpr double kFullPowerW = 1e-6;
constexpr size_t kCurvesKept = 3, kPointsKept = 12;

struct Light {
  int nm = 400, quarters = 2;
  bool operator==(const Light&) const = default;
};

struct Point {
  double f_thz, v_stop;
};

struct Lab {
  int metal = 0;
  bool revealed = false;
  int tenths = 0;
  Light light;
  std::vector<Light> before;  // the last lights, newest last
  std::vector<Point> points;

  double volts() const { return tenths / 10.0; }
  double phi() const { return kMetals[metal].work_function_ev; }
};

double PhotonsPerSecond(const Light& l) {
  return PhotonRatePerS(kFullPowerW * l.quarters / kQuarters, l.nm);
}
double CurrentA(const Lab& lab, const Light& l, double volts) {
  return AnodeCurrentA(PhotonsPerSecond(l), l.nm, lab.phi(), volts);
}

LineFit Fit(const Lab& lab) {
  std::vector<double> f, v;
  for (const Point& p : lab.points) {
    f.push_back(p.f_thz * 1e12);
    v.push_back(p.v_stop);
  }
  return FitLine(f.data(), v.data(), static_cast<int>(f.size()));
}

// ---- The circuit ------------------------------------------------------------------

constexpr int kAreaLeft = 8, kAreaTop = 46, kAreaRight = 318, kAreaBottom = 198;
constexpr int kTubeLeft = 24, kTubeTop = 78, kTubeRight = 214, kTubeBottom = 160;
constexpr int kCathodeLeft = 36, kCathodeFace = 42, kAnodeFace = 196, kAnodeRight = 202;
constexpr int kPlateTop = 90, kPlateBottom = 150, kWireY = 184;
constexpr int kLampX = 120, kLampY = 60;
constexpr int kBatteryX = 96, kMeterX = 160;

void DrawBattery(const Lab& lab) {
  // The long plate is the source's + pole: on the anode's side when it accelerates.
  const bool accelerating = lab.tenths > 0;
  const int left = kBatteryX - 4, right = kBatteryX + 4;
  SetFillStyle(EmptyFill, 0);
  Bar(left - 2, kWireY - 14, right + 2, kWireY + 14);
  SetColor(kInk);
  const int long_x = accelerating ? right : left, short_x = accelerating ? left : right;
  Line(long_x, kWireY - 12, long_x, kWireY + 12);
  Line(short_x, kWireY - 6, short_x, kWireY + 6);
  Label(long_x + (accelerating ? 6 : -6), kWireY - 14, "+", kInk, CenterText);
}

void DrawCircuit(const Lab& lab) {
  SetFillStyle(EmptyFill, 0);
  Bar(kAreaLeft, kAreaTop, kAreaRight, kAreaBottom);
  SetLineStyle(SolidLn, 0, NormWidth);
  SetColor(7);
  DrawRoundedFrame(kTubeLeft, kTubeTop, kTubeRight, kTubeBottom, 12);
  SetFillStyle(SolidFill, 8);
  Bar(kCathodeLeft, kPlateTop, kCathodeFace, kPlateBottom);
  Bar(kAnodeFace, kPlateTop, kAnodeRight, kPlateBottom);
  // The light from the lamp above onto the cathode's face toward the anode.
  const int colour = LightColour(lab.light.nm);
  if (colour != 8) {
    SetColor(colour);
    Line(kLampX - 6, kLampY + 4, kCathodeFace + 1, kPlateTop);
    Line(kLampX - 3, kLampY + 7, kCathodeFace + 1, kPlateBottom);
  } else {
    drawing_kit::DashedLine(kLampX - 6, kLampY + 4, kCathodeFace + 1, kPlateTop, colour, 0, 3);
    drawing_kit::DashedLine(kLampX - 3, kLampY + 7, kCathodeFace + 1, kPlateBottom, colour, 0, 3);
  }
  Disc(kLampX, kLampY, 7, colour == 8 ? 7 : colour);
  // The wires: cathode, source, ammeter, anode.
  SetColor(kInk);
  const int cathode_x = (kCathodeLeft + kCathodeFace) / 2, anode_x = (kAnodeFace + kAnodeRight) / 2;
  Line(cathode_x, kPlateBottom, cathode_x, kWireY);
  Line(cathode_x, kWireY, kBatteryX - 4, kWireY);
  Line(kBatteryX + 4, kWireY, kMeterX - 10, kWireY);
  Line(kMeterX + 10, kWireY, anode_x, kWireY);
  Line(anode_x, kWireY, anode_x, kPlateBottom);
  Circle(kMeterX, kWireY, 10);
  Label(kMeterX, kWireY, "A", kInk, CenterText);
  DrawBattery(lab);
  FineLabel(cathode_x, kTubeTop - 8, lab.revealed ? std::string(kMetals[lab.metal].name) : "?",
            kInk, CenterText);
  FineLabel(kCathodeFace + 4, kTubeBottom - 6, "cathode", kInk);
  FineLabel(kAnodeFace - 4, kTubeBottom - 6, "anode", kInk, RightText);
  FineLabel(kAreaLeft + 2, kAreaTop + 6, "lamp: 1 μW at 100 %", kInk);
}

// ---- The current against the voltage -------------------------------------------------

constexpr double kLargestMicroA = 0.6;  // the saturation at 700 nm and 100 % is 0.565 μA
const Chart kCurrentChart{368, 206, 256, 130, -5.0, 3.0, 0.0, kLargestMicroA};
const ExplorerArea kCurrentArea{kCurrentChart.left, kCurrentChart.bottom - kCurrentChart.height,
                                kCurrentChart.left + kCurrentChart.width, kCurrentChart.bottom};

void PlotCurrent(const Lab& lab, const Light& l, int colour) {
  Plot(
      kCurrentChart, [&lab, &l](double v) { return CurrentA(lab, l, v) * 1e6; }, -5.0, 3.0, colour);
}

void DrawCurrentChart(const Lab& lab) {
  const Chart& c = kCurrentChart;
  SetFillStyle(EmptyFill, 0);
  Bar(c.left - 40, c.bottom - c.height - 24, GetMaxX(), c.bottom + 30);
  drawing_kit::Axes(c, 1, 0, 0.1, 1, "anode voltage V (V)", "current I (μA)");
  SetColor(kGrey);
  Line(c.X(0), c.bottom, c.X(0), c.bottom - c.height);
  for (const Light& l : lab.before) PlotCurrent(lab, l, kGrey);
  PlotCurrent(lab, lab.light, kBlue);
  SetLineStyle(SolidLn, 0, NormWidth);
  Disc(c.X(lab.volts()), c.Y(CurrentA(lab, lab.light, lab.volts()) * 1e6), 3, kRed);
  FineLabel(c.left + c.width, c.bottom - c.height + 4, "now (blue), the lights before (grey)", kInk,
            RightText);
}

// ---- The kept points and their line ----------------------------------------------------

const Chart kPointChart{70, 340, 290, 66, 0.0, 1700.0, -6.0, 5.0};

void DrawPointChart(const Lab& lab) {
  const Chart& c = kPointChart;
  SetFillStyle(EmptyFill, 0);
  Bar(0, c.bottom - c.height - 22, c.left + c.width + 12, c.bottom + 28);
  drawing_kit::Axes(c, 250, 0, 2, 0, "frequency f (THz)", "V stop (V)");
  drawing_kit::DashedLine(c.X(0), c.Y(0), c.X(c.x1), c.Y(0), kGrey, 1, 4);
  const LineFit fit = Fit(lab);
  if (fit.valid) {
    Plot(
        c, [&fit](double f) { return fit.slope * f * 1e12 + fit.intercept; }, 0, c.x1, kBlue);
  }
  SetLineStyle(SolidLn, 0, NormWidth);
  for (const Point& p : lab.points) Disc(c.X(p.f_thz), c.Y(p.v_stop), 2, kRed);
}

// ---- Readouts ----------------------------------------------------------------------------

// The circuit's rows under the tube; the kept points' rows beside their chart.
constexpr ReadoutColumn kCircuitRows{10, 210, 16, 320}, kPointRows{384, 262, 17, 252};

void DrawReadouts(const Lab& lab) {
  const Light& l = lab.light;
  const double volts = lab.volts(), amperes = CurrentA(lab, l, volts);
  kCircuitRows.Row(0, "Light: λ = " + std::to_string(l.nm) +
                          " nm,  f = " + Fixed(FrequencyThz(l.nm), 0) + " THz,  " +
                          std::to_string(25 * l.quarters) + " %");
  kCircuitRows.Row(1, "Anode voltage:  V = " + Fixed(volts, 1) + " V" +
                          (lab.tenths < 0   ? "  (retarding)"
                           : lab.tenths > 0 ? "  (accelerating)"
                                            : ""));
  kCircuitRows.Row(2, "Ammeter:  I = " + Fixed(amperes * 1e6, 4) + " μA");
  const LineFit fit = Fit(lab);
  kPointRows.Row(0, "Points (f, V stop) kept:  " + std::to_string(lab.points.size()));
  if (fit.valid) {
    kPointRows.Row(1, "Slope:  h / e = " + Scientific(fit.slope, 3) + " V s");
    kPointRows.Row(2,
                   "so  h = " + Scientific(fit.slope * constants::kElementaryCharge, 3) + " J s");
    kPointRows.Row(3, "Intercept  -φ / e = " + Fixed(fit.intercept, 2) + " V");
  } else {
    kPointRows.Row(1, "Keep two or more points at");
    kPointRows.Row(2, "different wavelengths for a line.");
    kPointRows.Row(3, "");
  }
  kPointRows.Row(4,
                 lab.revealed ? "Metal: " + std::string(kMetals[lab.metal].name) +
                                    ",  φ = " + Fixed(lab.phi(), 2) + " eV"
                              : std::string("Metal: hidden until revealed"),
                 lab.revealed ? kRed : kInk);
}

void Publish(const Lab& lab) {
  const Light& l = lab.light;
  SetScreenValue("voltage_v", lab.volts());
  SetScreenValue("wavelength_nm", l.nm);
  SetScreenValue("intensity_percent", 25.0 * l.quarters);
  SetScreenValue("current_a", CurrentA(lab, l, lab.volts()));
  SetScreenValue("saturation_a", CurrentA(lab, l, 3.0));
  SetScreenValue("stopping_voltage_v",
                 FreesElectrons(l.nm, lab.phi()) ? StoppingVoltageV(l.nm, lab.phi()) : NAN);
  SetScreenValue("metal", lab.revealed ? kMetals[lab.metal].name : "hidden");
  SetScreenValue("work_function_ev", lab.phi());
  SetScreenValue("points_kept", static_cast<double>(lab.points.size()));
  SetScreenValue("curves_before", static_cast<double>(lab.before.size()));
  const LineFit fit = Fit(lab);
  SetScreenValue("fit_slope_v_s", fit.valid ? fit.slope : NAN);
  SetScreenValue("fit_intercept_v", fit.valid ? fit.intercept : NAN);
}

void ShowLab(const Lab& lab) {
  DrawCircuit(lab);
  DrawCurrentChart(lab);
  DrawPointChart(lab);
  DrawReadouts(lab);
  Publish(lab);
}

// ---- Steps -------------------------------------------------------------------------------

// A new light keeps the old one's curve, among the last few.
void ChangeLight(Lab& lab, const Light& next) {
  std::erase(lab.before, next);
  std::erase(lab.before, lab.light);
  lab.before.push_back(lab.light);
  if (lab.before.size() > kCurvesKept) lab.before.erase(lab.before.begin());
  lab.light = next;
}

// Keeps (f, -V) as the student's stopping voltage for this light; a point at
// the same frequency replaces the older one.
void KeepPoint(Lab& lab) {
  const double f = FrequencyThz(lab.light.nm);
  std::erase_if(lab.points, [f](const Point& p) { return std::abs(p.f_thz - f) < 1e-9; });
  lab.points.push_back({f, -lab.volts()});
  if (lab.points.size() > kPointsKept) lab.points.erase(lab.points.begin());
}

bool Act(Lab& lab, int16_t button) {
  Light next = lab.light;
  switch (button) {
    case kVoltageUp:
    case kVoltageDown:
      return StepSetting(lab.tenths, button == kVoltageUp ? 1 : -1, kLowestTenths, kHighestTenths);
    case kLonger:
    case kShorter:
      if (!StepSetting(next.nm, button == kLonger ? kStepNm : -kStepNm, kShortestNm, kLongestNm))
        return false;
      ChangeLight(lab, next);
      return true;
    case kNextIntensity:
      next.quarters = next.quarters % kQuarters + 1;
      ChangeLight(lab, next);
      return true;
    case kKeepPoint:
      KeepPoint(lab);
      return true;
    case kReveal:
      lab.revealed = true;
      return true;
    default:
      return false;
  }
}

// A press or drag on the current chart sets the voltage there, to 0.1 V.
bool PickVoltage(Lab& lab) {
  ExplorerPointer at{};
  if (!PointerIn(kCurrentArea, at)) return false;
  const Chart& c = kCurrentChart;
  const double v = c.x0 + (c.x1 - c.x0) * (at.x - c.left) / c.width;
  const int tenths =
      std::clamp(static_cast<int>(std::lround(v * 10)), kLowestTenths, kHighestTenths);
  if (tenths == lab.tenths) return false;
  lab.tenths = tenths;
  return true;
}

constexpr std::string_view kShows[] = {
    "The tube in a circuit: a voltage source between cathode and anode, and an ammeter. A",
    "retarding voltage turns back the slower electrons; from the stopping voltage on, all.",
    "The metal is unknown: find h / e and its work function from your own measurements.",
};
constexpr std::string_view kTries[] = {
    "Lower the voltage until the current is 0: the stopping voltage. Try another intensity.",
    "At each of several wavelengths find the stopping voltage and keep the point.",
    "Read h / e from the line's slope and φ from its intercept; then reveal the metal.",
};
constexpr std::string_view kKeys[] = {
    "Buttons: the voltage, the wavelength, the intensity, keeping a point, revealing.",
    "Click or drag on the current chart: the voltage there.",
};
constexpr AboutText kAbout{"The photoelectric experiment", kShows, kTries, kKeys};

// ---- The electrons in the tube ---------------------------------------------------

constexpr int kGapFrom = kCathodeFace + 3, kGapTo = kAnodeFace - 3;
constexpr double kPhotonsPerDot = 1e11, kFramesPerSecond = 30;
constexpr double kPixelsPerFrameAtOneEv = 6;

struct Electron {
  double x, y, ke0;
  int dir;  // +1 toward the anode, -1 back to the cathode
  PixelMarker marker;
};

struct Swarm {
  std::vector<Electron> electrons;
  long sent = 0, arrived = 0, returned = 0;
  double due = 0;
};
Swarm swarm;
const StartValues kSwarmStart(swarm);

double SpreadOf(long k) {
  const double v = static_cast<double>(k) * 0.6180339887498949;
  return v - std::floor(v);
}

void HideSwarm() {
  for (auto it = swarm.electrons.rbegin(); it != swarm.electrons.rend(); ++it) it->marker.Hide();
}

void ShowSwarm() {
  for (Electron& e : swarm.electrons) {
    e.marker.ShowDot(static_cast<int>(std::lround(e.x)), static_cast<int>(std::lround(e.y)), 2,
                     kBlue);
  }
}

// The electrons one frame on; new ones leave the cathode at the photons' rate.
void MoveSwarm(const Lab& lab) {
  const Light& l = lab.light;
  const double gap = kGapTo - kGapFrom, volts = lab.volts();
  std::vector<Electron> kept;
  for (Electron& e : swarm.electrons) {
    const double ke = e.ke0 + volts * (e.x - kGapFrom) / gap;
    if (e.dir > 0 && ke <= 0.001) e.dir = -1;  // no energy left: it turns back
    e.x += e.dir * kPixelsPerFrameAtOneEv * std::sqrt(std::max(ke, 0.001));
    if (e.x >= kGapTo) {
      ++swarm.arrived;
    } else if (e.x <= kGapFrom && e.dir < 0) {
      ++swarm.returned;
    } else {
      kept.push_back(std::move(e));
    }
  }
  swarm.electrons = std::move(kept);
  if (!FreesElectrons(l.nm, lab.phi())) return;
  swarm.due += PhotonsPerSecond(l) / kPhotonsPerDot / kFramesPerSecond;
  for (; swarm.due >= 1; swarm.due -= 1, ++swarm.sent) {
    const double y = kPlateTop + 3 + SpreadOf(swarm.sent) * (kPlateBottom - kPlateTop - 6);
    const double ke0 = MaxKineticEnergyEv(l.nm, lab.phi()) * SpreadOf(swarm.sent + 7);
    swarm.electrons.push_back({kGapFrom + 0.0, y, ke0, +1, {}});
  }
}

void PublishSwarm() {
  SetScreenValue("electrons_sent", static_cast<double>(swarm.sent));
  SetScreenValue("electrons_arrived", static_cast<double>(swarm.arrived));
  SetScreenValue("electrons_returned", static_cast<double>(swarm.returned));
}

}  // namespace

void RunPhotoelectricCircuit(int16_t& choice) {
  OpenExplorer(screens::kPhotoelectricCircuit, "PHOTOELECTRIC  EXPERIMENT",
               {{kVoltageUp, "Voltage", "higher"},
                {kLonger, "Wavelength", "longer"},
                {kNextIntensity, "Intensity", "next"},
                {kKeepPoint, "Keep", "(f, V stop)"},
                {kVoltageDown, "Voltage", "lower"},
                {kShorter, "Wavelength", "shorter"},
                {kReveal, "Reveal", "the metal"},
                {kQuit, "Back", ""}},
               kQuit, {{kVoltageUp, kVoltageDown}, {kLonger, kShorter}}, kAbout);
  Lab lab;
  Randomize();
  lab.metal = Random(kMetalCount);
  swarm = Swarm{};
  ShowLab(lab);
  while ((choice = PollExplorer()) != kQuit) {
    if (Act(lab, choice) || PickVoltage(lab)) {
      HideSwarm();
      ShowLab(lab);
      ShowSwarm();
    }
    if (swarm.electrons.empty() && !FreesElectrons(lab.light.nm, lab.phi())) continue;
    HideSwarm();
    MoveSwarm(lab);
    ShowSwarm();
    PublishSwarm();
    PaceFrame(PaceKind::ExplorerFrame);
  }
  HideSwarm();
  swarm = Swarm{};
  CloseExplorer();
}
