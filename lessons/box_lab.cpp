// SPDX-License-Identifier: GPL-2.0-or-later
// The box experiment's screen: the box with the mix's |psi|^2 and its mean
// position, the mean's trace over two periods with the time now marked, and
// the histogram of the detections with |psi|^2 averaged over time (what
// detections at random times build up) and the flat distribution of a
// classical particle bouncing at a steady speed. One period takes two
// seconds on the screen; measuring makes kDetectionsPerFrame detections a
// frame, each drawn from |psi|^2 at that moment with the program's generator.
#include "lessons/box_lab.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "lessons/explorer_frame.h"
#include "physics/box.h"
#include "physics/counting.h"
#include "platform/graph.h"
#include "platform/pacing.h"
#include "platform/random.h"
#include "toolkit/drawing_kit.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"
#include "toolkit/start_values.h"

namespace {

using drawing_kit::Chart;
using drawing_kit::FineLabel;
using drawing_kit::Fixed;
using drawing_kit::kBlue;
using drawing_kit::kGrey;
using drawing_kit::kInk;
using drawing_kit::kRed;

// PollExplorer's answer is compared with these values: RunBoxLab's loop ends on kBack, and Act
// handles the other seven.
enum : int16_t {
  kNUp = 1,
  kMUp = 2,
  kWeightUp = 3,
  kMeasure = 4,
  kNDown = 5,
  kMDown = 6,
  kWeightDown = 7,
  kBack = 8
};

constexpr int kLowestN = 1, kHighestN = 6;
constexpr int kFramesPerPeriod = 60;
// At 4 detections a frame the limit of 3000 is reached after 750 frames.
constexpr int kBins = 30, kDetectionsPerFrame = 4, kMostDetections = 3000;

// All that the page shows follows from this state. RunBoxLab owns it; the drawing functions and
// Publish only read it, while Act, Detect and the loop's frame count change it.
struct LabState {
  int n = 1, m = 2;
  // Whole tenths keep the steps exact, so mixed() can test for the ends 0 and 10 without rounding
  // trouble.
  int weight_tenths = 5;  // the weight of n, in tenths
  double width_nm = 1.0;
  long frame = 0;
  bool measuring = false;
  std::array<int, kBins> bins{};
  int detections = 0;
  // Negative means none yet, and DrawBox then leaves out the dot.
  double last_u = -1;  // the last detection, marked in the box

  double weight() const { return weight_tenths / 10.0; }
  // The angle between the two states, a full turn every kFramesPerPeriod frames: frame 15 gives a
  // quarter turn, pi / 2. It is not wrapped, as its users are periodic in it.
  double phase() const {
    return 2 * std::numbers::pi * static_cast<double>(frame) / kFramesPerPeriod;
  }
  // False when only one state is really present: n equals m, or one of the weights is zero. The
  // density then stands still, and RunBoxLab animates only if it is measuring.
  bool mixed() const { return n != m && weight_tenths > 0 && weight_tenths < 10; }
};

// Wraps the program's generator as a function without arguments, the form in which Detect hands it
// to DrawPosition.
double Uniform() { return UniformDraw(Random); }

// ---- The box --------------------------------------------------------------------

constexpr int kBoxLeft = 30, kBoxRight = 322, kBoxTop = 52, kBoxBottom = 180;
// A density of 4 stands 120 pixels high, at y = 56, just under the box's top at 52.
constexpr int kDensityBaseY = 176, kDensityHeight = 30;  // |psi|^2 = 1 / L

void DrawBox(const LabState& s) {
  SetFillStyle(EmptyFill, 0);
  // The cleared area reaches 14 pixels below the box to take in the old detection dot, whose
  // lowest pixels lie near kBoxBottom + 11.
  Bar(kBoxLeft - 8, kBoxTop - 4, kBoxRight + 8, kBoxBottom + 14);
  SetFillStyle(SolidFill, 8);
  Bar(kBoxLeft - 8, kBoxTop - 4, kBoxLeft - 1, kBoxBottom + 4);
  Bar(kBoxRight + 1, kBoxTop - 4, kBoxRight + 8, kBoxBottom + 4);
  SetColor(7);
  SetLineStyle(SolidLn, 0, NormWidth);
  Line(kBoxLeft, kDensityBaseY, kBoxRight, kDensityBaseY);
  SetColor(kRed);
  const int width = kBoxRight - kBoxLeft;
  for (int px = 0; px <= width; ++px) {
    const double u = static_cast<double>(px) / width;
    const double density = WeightedMixDensity(s.n, s.m, s.weight(), u, s.phase());
    const int y =
        std::max(kBoxTop, kDensityBaseY - static_cast<int>(std::lround(density * kDensityHeight)));
    if (px == 0)
      MoveTo(kBoxLeft, y);
    else
      LineTo(kBoxLeft + px, y);
  }
  // The mean position: a blue line down the box.
  const int mean_x =
      kBoxLeft +
      static_cast<int>(std::lround(MixMeanPosition(s.n, s.m, s.weight(), s.phase()) * width));
  drawing_kit::DashedLine(mean_x, kBoxTop, mean_x, kDensityBaseY, kBlue, 3, 5);
  FineLabel(kBoxLeft + 6, kBoxTop + 6, "|ψ|^{2} now (red);  mean position <x> (blue)", kInk);
  if (s.last_u >= 0) {
    const int x = kBoxLeft + static_cast<int>(std::lround(s.last_u * width));
    drawing_kit::Disc(x, kBoxBottom + 8, 3, kBlue);
  }
}

// ---- The mean position's trace -------------------------------------------------

const Chart kTrace{372, 180, 250, 110, 0.0, 2.0, 0.0, 1.0};
// Shared by DrawTrace, which takes it off, and PlaceTracePoint, which puts it at the present time.
// It lives longer than one visit to the page, so RunBoxLab hides it on leaving.
PixelMarker trace_point;
const StartValues kTracePointStart(trace_point);

void DrawTrace(const LabState& s) {
  // The marker goes before the chart beneath it is cleared and redrawn; the caller has to place it
  // again afterwards.
  trace_point.Hide();
  const Chart& c = kTrace;
  SetFillStyle(EmptyFill, 0);
  Bar(c.left - 40, c.bottom - c.height - 24, GetMaxX(), c.bottom + 30);
  drawing_kit::Axes(c, 0.5, 1, 0.25, 2, "time t (periods T)", "<x> / L");
  const int n = s.n, m = s.m;
  const double w = s.weight();
  // The curve depends on n, m and the weight but not on the frame, so it is drawn only after a
  // change and the moving dot does the rest. Time is in periods, hence 2 pi t as the phase.
  drawing_kit::Plot(
      c, [n, m, w](double t) { return MixMeanPosition(n, m, w, 2 * std::numbers::pi * t); }, 0,
      c.x1, kBlue);
  SetLineStyle(SolidLn, 0, NormWidth);
}

void PlaceTracePoint(const LabState& s) {
  // The dot starts again at the left after two periods: frame 150 is 2.5 periods and lands at t =
  // 0.5. The mean may still use the unwrapped phase, since whole periods drop out.
  const double t = std::fmod(static_cast<double>(s.frame) / kFramesPerPeriod, kTrace.x1);
  trace_point.ShowDot(kTrace.X(t), kTrace.Y(MixMeanPosition(s.n, s.m, s.weight(), s.phase())), 3,
                      kRed);
}

// ---- The histogram of detections -------------------------------------------------

const Chart kHistogram{30, 340, 292, 106, 0.0, 1.0, 0.0, 3.0};  // in units of 1 / L

void DrawHistogram(const LabState& s) {
  const Chart& c = kHistogram;
  SetFillStyle(EmptyFill, 0);
  Bar(0, c.bottom - c.height - 22, c.left + c.width + 14, c.bottom + 28);
  drawing_kit::Axes(c, 0.25, 2, 1, 0, "position x / L", "detections per 1 / L");
  // The bars: each bin's share of the detections, per unit of x / L.
  if (s.detections > 0) {
    SetFillStyle(SolidFill, 9);
    for (int k = 0; k < kBins; ++k) {
      // Dividing a bin's share by its width of 1 / kBins gives a density comparable with the
      // curves. Of 3000 detections, 100 in a bin give 100 * 30 / 3000 = 1, level with the grey
      // line.
      const double height = static_cast<double>(s.bins[k]) * kBins / s.detections;
      // Ending one pixel short of the next bin's start keeps neighbouring bars apart.
      const int x0 = c.X(static_cast<double>(k) / kBins), x1 = c.X((k + 1.0) / kBins) - 1;
      // Bars denser than the axis's limit of 3 are cut off at the chart's top, which happens
      // easily while the detections are few.
      const int top = std::max(c.bottom - c.height, c.Y(height));
      if (top < c.bottom) Bar(x0, top, x1, c.bottom - 1);
    }
  }
  // |psi|^2 averaged over time, what detections at random moments build up.
  const int n = s.n, m = s.m;
  const double w = s.weight();
  drawing_kit::Plot(
      c,
      [n, m, w](double u) {
        // Over a full period the cross term of two different states averages to zero, leaving the
        // weighted sum of their own densities. With n == m there is no such pair to average, so
        // the one state's density is used directly.
        return n == m ? WeightedMixDensity(n, m, w, u, 0)
                      : w * WeightedMixDensity(n, n, 1, u, 0) +
                            (1 - w) * WeightedMixDensity(m, m, 1, u, 0);
      },
      0, 1, kRed);
  // A classical particle at steady speed is equally likely everywhere, so its density is 1 in
  // units of 1 / L.
  drawing_kit::DashedLine(c.X(0), c.Y(1), c.X(1), c.Y(1), kGrey, 4, 6);
  SetLineStyle(SolidLn, 0, NormWidth);
  FineLabel(c.left + c.width, c.bottom - c.height + 4,
            "red: |ψ|^{2} over time;  grey: a classical particle", kInk, RightText);
}

// ---- Readouts -------------------------------------------------------------------------

constexpr ReadoutColumn kReadouts{344, 236, 17, 292};

// Weights are probabilities and amplitudes their square roots: a weight of 0.5 is shown as 0.71.
std::string Weight(double w) { return Fixed(std::sqrt(w), 2); }

void DrawReadouts(const LabState& s) {
  const double w = s.weight();
  kReadouts.Row(0, "ψ = " + Weight(w) + " ψ(" + std::to_string(s.n) + ") + " + Weight(1 - w) +
                       " ψ(" + std::to_string(s.m) + ") e^{-iωt}");
  kReadouts.Row(1, "weights " + Fixed(w, 1) + " and " + Fixed(1 - w, 1) +
                       ",  L = " + Fixed(s.width_nm, 1) + " nm");
  if (s.mixed()) {
    // The mean varies with the cosine of the phase, so its extremes lie at 0 and pi. Taking min
    // and max below makes it unimportant which of the two is the left one.
    const double low = MixMeanPosition(s.n, s.m, w, std::numbers::pi),
                 high = MixMeanPosition(s.n, s.m, w, 0);
    kReadouts.Row(2, "<x> swings from " + Fixed(std::min(low, high), 3) + " L to " +
                         Fixed(std::max(low, high), 3) + " L");
    kReadouts.Row(
        3, "every T = " + Fixed(SloshPeriodFs(s.n, s.m, s.width_nm), 4) + " fs, shown in 2 s");
  } else {
    kReadouts.Row(2, "One state alone: |ψ|^{2} stands still,");
    kReadouts.Row(3, "and <x> stays at the middle.");
  }
  kReadouts.Row(4,
                s.measuring ? "Measuring the position: " + std::to_string(s.detections) + " found"
                : s.detections > 0 ? "Stopped at " + std::to_string(s.detections) + " detections"
                                   : std::string("Measure: find the particle many times."),
                s.measuring ? kRed : kInk);
  kReadouts.Row(5, "Each detection: at one place only.", kGrey);
}

void Publish(const LabState& s) {
  SetScreenValue("n", s.n);
  SetScreenValue("m", s.m);
  SetScreenValue("weight_n", s.weight());
  SetScreenValue("frame", static_cast<double>(s.frame));
  SetScreenValue("mean_position", MixMeanPosition(s.n, s.m, s.weight(), s.phase()));
  SetScreenValue("measuring", s.measuring ? "yes" : "no");
  SetScreenValue("detections", s.detections);
  // The counts go out as one string of kBins numbers with spaces between, empty bins included as
  // 0, so a number's place tells its bin.
  std::string bins;
  for (int k = 0; k < kBins; ++k) {
    if (k > 0) bins += ' ';
    bins += std::to_string(s.bins[k]);
  }
  SetScreenValue("bins", bins);
}

// DrawTrace has to come before PlaceTracePoint, because it hides the marker and repaints the
// ground under it.
void ShowAll(const LabState& s) {
  DrawBox(s);
  DrawTrace(s);
  PlaceTracePoint(s);
  DrawHistogram(s);
  DrawReadouts(s);
  Publish(s);
}

// ---- Steps ---------------------------------------------------------------------------

void ClearDetections(LabState& s) {
  s.bins.fill(0);
  s.detections = 0;
  s.last_u = -1;
}

// Returns true when the page must be redrawn. A step that StepSetting turns down returns before
// the resets at the end, so it costs no detections.
bool Act(LabState& s, int16_t button) {
  switch (button) {
    case kNUp:
    case kNDown:
      if (!StepSetting(s.n, button == kNUp ? 1 : -1, kLowestN, kHighestN)) return false;
      break;
    case kMUp:
    case kMDown:
      if (!StepSetting(s.m, button == kMUp ? 1 : -1, kLowestN, kHighestN)) return false;
      break;
    case kWeightUp:
    case kWeightDown:
      if (!StepSetting(s.weight_tenths, button == kWeightUp ? 1 : -1, 0, 10)) return false;
      break;
    case kMeasure:
      // Start; while measuring, stop; once stopped, start afresh.
      if (!s.measuring && s.detections > 0) ClearDetections(s);
      // The frame count is left alone, so measuring begins at whatever phase the mix has reached.
      s.measuring = !s.measuring;
      return true;
    default:
      return false;
  }
  // A new mix: the detections of the old one no longer belong to it.
  s.measuring = false;
  ClearDetections(s);
  s.frame = 0;
  return true;
}

// One frame's worth of detections, all at the same phase. The limit is tested before each draw, so
// the count cannot pass it, and only the last position is kept for the dot in the box.
void Detect(LabState& s) {
  for (int k = 0; k < kDetectionsPerFrame && s.detections < kMostDetections; ++k) {
    s.last_u = DrawPosition(s.n, s.m, s.weight(), s.phase(), Uniform);
    // u = 0.5 falls in bin 15. A draw of exactly 1 would give index 30, one past the end, so it is
    // put into the last bin.
    ++s.bins[std::min(kBins - 1, static_cast<int>(s.last_u * kBins))];
    ++s.detections;
  }
  // Reaching the limit stops the measuring but keeps the bins; the next press of the button clears
  // them and starts anew.
  if (s.detections >= kMostDetections) s.measuring = false;
}

constexpr std::string_view kShows[] = {
    "Any two states n and m of the box, mixed with a weight: |ψ|^2 moves with the period",
    "h / (E(m) - E(n)), and so does the mean position <x>, whose trace is drawn beside.",
    "Measuring finds the particle at one place each time; the places build up |ψ|^2.",
};
constexpr std::string_view kTries[] = {
    "Mix 1 and 2 evenly: <x> swings from side to side. Mix 1 and 3: it stays at the middle.",
    "Measure the state 1 alone: the detections pile up in the middle, not evenly as for a",
    "classical particle; with n = 6 they build six humps, nearer the flat line.",
};
constexpr std::string_view kKeys[] = {
    "Buttons: n and m up and down, the weight of n, measuring (start, stop, afresh), back.",
};
constexpr AboutText kAbout{"The particle in a box experiment", kShows, kTries, kKeys};

}  // namespace

// Each visit starts from a fresh LabState, taking only the width from the caller. On return the
// choice holds kBack, which has the same value as the explorer's kQuit; the explorer polls again
// before it tests the choice.
void RunBoxLab(int16_t& choice, int width_tenths) {
  OpenExplorer(screens::kBoxLab, "PARTICLE  IN  A  BOX:  MIXES  AND  MEASURING",
               {{kNUp, "n", "higher"},
                {kMUp, "m", "higher"},
                {kWeightUp, "Weight of n", "more"},
                {kMeasure, "Measure", "the position"},
                {kNDown, "n", "lower"},
                {kMDown, "m", "lower"},
                {kWeightDown, "Weight of n", "less"},
                {kBack, "Back", ""}},
               kBack, {{kNUp, kNDown}, {kMUp, kMDown}, {kWeightUp, kWeightDown}}, kAbout);
  LabState s;
  s.width_nm = width_tenths / 10.0;
  Randomize();
  ShowAll(s);
  while ((choice = PollExplorer()) != kBack) {
    if (Act(s, choice)) ShowAll(s);
    // A lone state still needs frames while it is measured, as the detections arrive frame by
    // frame. Otherwise nothing moves, and the page is redrawn only after a button.
    if (s.mixed() || s.measuring) {
      // Advancing first lets the box, the trace's dot and the detections of this pass all use the
      // same phase.
      ++s.frame;
      DrawBox(s);
      PlaceTracePoint(s);
      if (s.measuring) {
        // Detect comes before the histogram, the readouts and Publish so that they show the new
        // counts, including the stop at the limit.
        Detect(s);
        DrawHistogram(s);
        DrawReadouts(s);
      }
      Publish(s);
      PaceFrame(PaceKind::ExplorerFrame);
    }
  }
  trace_point.Hide();
  CloseExplorer();
}
