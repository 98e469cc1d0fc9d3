// SPDX-License-Identifier: GPL-2.0-or-later
// The radioactive decay explorer: a grid of 400 nuclei, each decaying in every
// tick with the chance its half-life gives (the program's random generator,
// seeded at every reset, so a fixed seed repeats a run), drawn grey once
// decayed; the count plotted live against N0 2^(-t/T½), and the readouts.
// Each tick is one paced explorer frame and redraws only the nuclei that
// decayed, one segment of the plot and the readouts. Relies on the
// explorers' frame and the decay physics.
#include "lessons/decay_explorer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "lessons/decay_counter.h"
#include "lessons/explorer_frame.h"
#include "physics/decay.h"
#include "platform/graph.h"
#include "platform/pacing.h"
#include "platform/random.h"
#include "toolkit/drawing_kit.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"

namespace {

using drawing_kit::Axes;
using drawing_kit::Chart;
using drawing_kit::Disc;
using drawing_kit::Fixed;
using drawing_kit::Label;
using drawing_kit::Plot;

enum : int16_t {
  kStart = 1,
  kPause = 2,
  kReset = 3,
  kLonger = 5,
  kShorter = 6,
  kSpeed = 4,
  kCounter = 7,
  kQuit = 8
};

constexpr int kNuclei = 400, kGridSide = 20;
constexpr const int (&kHalfLivesS)[5] = kDecayHalfLivesS;
constexpr int kFirstHalfLife = 2;  // 5 s
// One tick per explorer frame, 30 a second, so that at the first speed the
// sample's clock keeps time with the wall clock; the others run it faster, for
// the long half-lives.
constexpr double kTickS = 1.0 / 30;
constexpr int kSpeeds[] = {1, 2, 5, 10};
constexpr int kSpeedCount = static_cast<int>(std::size(kSpeeds));
constexpr int kRunHalfLives = 8;  // the length of the plot's time axis
constexpr int kInk = 15, kIntact = 4, kDecayed = 7, kLawColour = 1, kCountColour = 4;

// The count after each tick, with its time, for the activity and the cursor.
struct CountAt {
  double t_s;
  int left;
};

struct DecayRun {
  int half_life_index = kFirstHalfLife;
  int speed_index = 0;
  RunState state = RunState::Ready;
  long ticks = 0;
  double elapsed = 0;
  std::vector<CountAt> counts{{0.0, kNuclei}};
  double cursor_s = -1;  // the time the chart's cursor stands at; negative: none
  DecaySample sample{kNuclei, Random};

  double half_life_s() const { return kHalfLivesS[half_life_index]; }
  double elapsed_s() const { return elapsed; }
  double tick_s() const { return kTickS * kSpeeds[speed_index]; }
  // The count at time t of this run (the last tick at or before it).
  int LeftAt(double t) const {
    int left = kNuclei;
    for (const CountAt& c : counts) {
      if (c.t_s > t + 1e-9) break;
      left = c.left;
    }
    return left;
  }
};

// ---- The grid ------------------------------------------------------------------

constexpr int kGridLeft = 30, kGridTop = 62, kPitch = 11, kRadius = 4;

void DrawNucleus(int i, bool intact) {
  SetLineStyle(SolidLn, 0, NormWidth);  // the discs' rows one pixel high: they stay apart
  Disc(kGridLeft + kPitch / 2 + kPitch * (i % kGridSide),
       kGridTop + kPitch / 2 + kPitch * (i / kGridSide), kRadius, intact ? kIntact : kDecayed);
}

void DrawGrid(const DecaySample& sample) {
  for (int i = 0; i < sample.size(); ++i) DrawNucleus(i, sample.intact(i));
}

void DrawGridLegend() {
  const int y = kGridTop + kGridSide * kPitch + 12;
  SetLineStyle(SolidLn, 0, NormWidth);
  Disc(kGridLeft + 5, y, kRadius, kIntact);
  Label(kGridLeft + 14, y, "not yet decayed", kInk);
  Disc(kGridLeft + 150, y, kRadius, kDecayed);
  Label(kGridLeft + 159, y, "decayed", kInk);
}

// ---- The plot --------------------------------------------------------------------

constexpr int kPlotLeft = 335, kPlotTop = 82, kPlotRight = 615, kPlotBottom = 264;
constexpr int kCursorColour = 2;
const ExplorerArea kPlotArea{kPlotLeft, kPlotTop, kPlotRight, kPlotBottom};

Chart PlotChart(const DecayRun& run) {
  return {kPlotLeft,
          kPlotBottom,
          kPlotRight - kPlotLeft,
          kPlotBottom - kPlotTop,
          0.0,
          kRunHalfLives * run.half_life_s(),
          0.0,
          kNuclei};
}

// The cursor's line across the chart and its readout above it.
void DrawCursor(const DecayRun& run) {
  const Chart c = PlotChart(run);
  SetFillStyle(SolidFill, 0);
  Bar(kPlotLeft - 40, kPlotTop - 36, kPlotRight + 20, kPlotTop - 24);
  if (run.cursor_s < 0) return;
  const double t = run.cursor_s, half_life = run.half_life_s();
  drawing_kit::DashedLine(c.X(t), kPlotTop, c.X(t), kPlotBottom - 1, kCursorColour);
  const std::string counted = t <= run.elapsed_s() + 1e-9
                                  ? std::to_string(run.LeftAt(t)) + " counted,  "
                                  : std::string("not reached yet,  ");
  drawing_kit::FineLabel(kPlotRight, kPlotTop - 30,
                         "At t = " + Fixed(t, 1) + " s:  " + counted + "law " +
                             Fixed(ExpectedNucleiLeft(kNuclei, half_life, t), 1) + " ± " +
                             Fixed(NucleiLeftSpread(kNuclei, half_life, t), 1),
                         kCursorColour, RightText);
}

// The counted curve from the start of the run to now.
void DrawCounted(const DecayRun& run) {
  const Chart c = PlotChart(run);
  SetColor(kCountColour);
  SetLineStyle(SolidLn, 0, NormWidth);
  for (size_t i = 1; i < run.counts.size(); ++i) {
    Line(c.X(run.counts[i - 1].t_s), c.Y(run.counts[i - 1].left), c.X(run.counts[i].t_s),
         c.Y(run.counts[i].left));
  }
}

// The axes, the law with its one-sigma band (dotted), the counted curve and the cursor.
void DrawPlot(const DecayRun& run) {
  const Chart c = PlotChart(run);
  SetFillStyle(SolidFill, 0);
  Bar(kPlotLeft - 40, kPlotTop - 24, kPlotRight + 20, kPlotBottom + 40);
  Axes(c, run.half_life_s(), 0, 100, 0, "time t (s)", "nuclei left N");
  const double half_life = run.half_life_s();
  Plot(
      c, [half_life](double t) { return ExpectedNucleiLeft(kNuclei, half_life, t); }, 0, c.x1,
      kLawColour);
  // The band's edges dotted, a point every third pixel.
  for (int x = kPlotLeft; x <= kPlotRight; x += 3) {
    const double t = c.x0 + (c.x1 - c.x0) * (x - kPlotLeft) / (kPlotRight - kPlotLeft);
    const double n = ExpectedNucleiLeft(kNuclei, half_life, t);
    const double spread = NucleiLeftSpread(kNuclei, half_life, t);
    for (double edge : {n - spread, n + spread}) PutPixel(x, c.Y(edge), kLawColour);
  }
  // The law, N0 times 2 to the power -t/T½, with its exponent raised.
  Label(kPlotRight, kPlotTop + 6, "law:  400 × 2^{-t / T½}", kLawColour, RightText);
  drawing_kit::FineLabel(kPlotRight, kPlotTop + 20, "dotted: ± one standard deviation", kLawColour,
                         RightText);
  Label(kPlotRight, kPlotTop + 34, "counted", kCountColour, RightText);
  DrawCounted(run);
  DrawCursor(run);
}

void PlotTick(const DecayRun& run, int left_before) {
  const Chart c = PlotChart(run);
  SetColor(kCountColour);
  SetLineStyle(SolidLn, 0, NormWidth);
  Line(c.X(run.elapsed_s() - run.tick_s()), c.Y(left_before), c.X(run.elapsed_s()),
       c.Y(run.sample.left()));
}

// ---- Readouts ----------------------------------------------------------------------

constexpr int kLeftColumn = 30, kRightColumn = 335, kColumnWidth = 280;
constexpr int kFirstRowY = 308, kRowStep = 16;
constexpr ReadoutText kCaption = ReadoutText::Label;

std::string StateText(const DecayRun& run) {
  switch (run.state) {
    case RunState::Ready:
      return "Ready: press Start.";
    case RunState::Running:
      return "Running.";
    case RunState::Paused:
      return "Paused.";
    case RunState::Finished:
      return run.sample.left() > 0 ? "Finished: 8 half-lives shown." : "Finished: all decayed.";
  }
  return "";
}

void DrawSettingReadouts(const DecayRun& run) {
  const int speed = kSpeeds[run.speed_index];
  DrawReadout("Half-life  T½ = " + std::to_string(kHalfLivesS[run.half_life_index]) +
                  " s,   speed × " + std::to_string(speed),
              kLeftColumn, kFirstRowY, kColumnWidth, kInk, kCaption);
  DrawReadout(StateText(run), kRightColumn, kFirstRowY, kColumnWidth, kInk, kCaption);
  SetScreenValue("half_life_s", run.half_life_s());
  SetScreenValue("speed", speed);
  SetScreenValue("state", RunStateName(run.state));
}

// Decays a second over the last second of the run (over all of it before one
// second has passed).
double MeasuredActivity(const DecayRun& run) {
  const double t = run.elapsed_s();
  if (t <= 0) return 0;
  const double from = std::max(0.0, t - 1.0);
  return (run.LeftAt(from) - run.sample.left()) / (t - from);
}

void DrawCursorValues(const DecayRun& run) {
  const double t = run.cursor_s;
  SetScreenValue("cursor_s", t);
  SetScreenValue("cursor_left",
                 t >= 0 && t <= run.elapsed_s() + 1e-9 ? run.LeftAt(t) : std::nan(""));
  SetScreenValue("cursor_expected",
                 t >= 0 ? ExpectedNucleiLeft(kNuclei, run.half_life_s(), t) : NAN);
  SetScreenValue("cursor_spread", t >= 0 ? NucleiLeftSpread(kNuclei, run.half_life_s(), t) : NAN);
}

void DrawCountReadouts(const DecayRun& run) {
  const double t = run.elapsed_s();
  const double expected = ExpectedNucleiLeft(kNuclei, run.half_life_s(), t);
  DrawReadout("Elapsed time:  " + Fixed(t, 2) + " s", kLeftColumn, kFirstRowY + kRowStep,
              kColumnWidth, kInk, kCaption);
  DrawReadout("Half-lives elapsed:  " + Fixed(t / run.half_life_s(), 2), kRightColumn,
              kFirstRowY + kRowStep, kColumnWidth, kInk, kCaption);
  DrawReadout("Nuclei left:  " + std::to_string(run.sample.left()) + " of 400", kLeftColumn,
              kFirstRowY + 2 * kRowStep, kColumnWidth, kInk, kCaption);
  const double spread = NucleiLeftSpread(kNuclei, run.half_life_s(), t);
  DrawReadout("The law expects:  " + Fixed(expected, 1) + " ± " + Fixed(spread, 1), kRightColumn,
              kFirstRowY + 2 * kRowStep, kColumnWidth, kInk, kCaption);
  const double activity = MeasuredActivity(run);
  const double law_activity = ActivityBq(run.sample.left(), run.half_life_s());
  DrawReadout("Activity:  " + Fixed(activity, 1) + " decays/s", kLeftColumn,
              kFirstRowY + 3 * kRowStep, kColumnWidth, kInk, kCaption);
  DrawReadout("A = λ N = " + Fixed(DecayConstantPerS(run.half_life_s()), 3) + " /s × " +
                  std::to_string(run.sample.left()) + " = " + Fixed(law_activity, 1) + " /s",
              kRightColumn, kFirstRowY + 3 * kRowStep, kColumnWidth, kInk, kCaption);
  SetScreenValue("spread_left", spread);
  SetScreenValue("activity_per_s", activity);
  SetScreenValue("lambda_n_per_s", law_activity);
  SetScreenValue("elapsed_s", t);
  SetScreenValue("half_lives_elapsed", t / run.half_life_s());
  SetScreenValue("nuclei_left", run.sample.left());
  SetScreenValue("expected_left", expected);
  SetScreenValue("ticks", static_cast<double>(run.ticks));
}

// ---- The run -------------------------------------------------------------------------

// A new run: every nucleus intact, the clock at zero and the generator seeded
// afresh, so that with a fixed seed every run is the same.
void ResetRun(DecayRun& run) {
  Randomize();
  run.sample.Reset();
  run.ticks = 0;
  run.elapsed = 0;
  run.counts = {{0.0, kNuclei}};
  run.cursor_s = -1;
  run.state = RunState::Ready;
  DrawGrid(run.sample);
  DrawPlot(run);
  DrawSettingReadouts(run);
  DrawCountReadouts(run);
  DrawCursorValues(run);
}

void Tick(DecayRun& run) {
  const int left_before = run.sample.left();
  const double chance = DecayChancePerTick(run.half_life_s(), run.tick_s());
  for (int i : run.sample.Tick(chance)) DrawNucleus(i, false);
  ++run.ticks;
  run.elapsed += run.tick_s();
  run.counts.push_back({run.elapsed, run.sample.left()});
  PlotTick(run, left_before);
  if (run.sample.left() == 0 || run.elapsed_s() >= PlotChart(run).x1 - 1e-9) {
    run.elapsed = std::min(run.elapsed, PlotChart(run).x1);
    run.state = RunState::Finished;
    DrawSettingReadouts(run);
  }
  DrawCountReadouts(run);
}

void Act(DecayRun& run, int16_t code) {
  switch (code) {
    case kStart:
      if (run.state == RunState::Running) return;
      if (run.state == RunState::Finished) ResetRun(run);
      run.state = RunState::Running;
      break;
    case kPause:
      if (run.state != RunState::Running) return;
      run.state = RunState::Paused;
      break;
    case kReset:
      ResetRun(run);
      return;
    case kSpeed:  // round the speeds; the run goes on
      run.speed_index = (run.speed_index + 1) % kSpeedCount;
      break;
    case kLonger:
    case kShorter: {
      // A new half-life starts a new run: the old count would not fit the new law.
      constexpr int kLast = static_cast<int>(std::size(kHalfLivesS)) - 1;
      if (StepSetting(run.half_life_index, code == kLonger ? 1 : -1, 0, kLast)) ResetRun(run);
      return;
    }
    default:
      return;
  }
  DrawSettingReadouts(run);
}

// A press or drag on the chart puts the cursor at its time.
void SetCursor(DecayRun& run) {
  ExplorerPointer at{};
  if (!PointerIn(kPlotArea, at)) return;
  const Chart c = PlotChart(run);
  const double t = c.x0 + (c.x1 - c.x0) * (at.x - kPlotLeft) / (kPlotRight - kPlotLeft);
  const double step = c.x1 / 200;  // the cursor moves in steps of 1/25 of a half-life
  const double snapped = std::round(t / step) * step;
  if (std::abs(snapped - run.cursor_s) < 1e-9) return;
  run.cursor_s = snapped;
  DrawPlot(run);
  DrawCursorValues(run);
}

// What F1 tells about this explorer.
constexpr std::string_view kShows[] = {
    "400 unstable nuclei; in every moment each decays with the same small chance, whatever its "
    "age.",
    "No one can say which nucleus decays next, yet half of them are gone after each half-life.",
    "The chart follows the count against time beside the law N0 2^(-t / T) and its spread.",
};
constexpr std::string_view kTries[] = {
    "Start and watch the count fall: about 200 are left after one half-life.",
    "Reset and start again: the count follows the law with a different scatter each time.",
    "Make the half-life shorter or longer and compare the curves.",
    "Count the decays: a counter clicks for each, and its chart gives the half-life.",
};
constexpr std::string_view kKeys[] = {
    "Buttons: start, pause, reset, the half-life both ways, the speed of time, the counter.",
    "Click or drag on the chart: a cursor there reads the count and the law at that time.",
};
constexpr AboutText kAbout{"The radioactive decay explorer", kShows, kTries, kKeys};

void OpenDecayExplorer() {
  OpenExplorer(screens::kDecayExplorer, "RADIOACTIVE  DECAY",
               {{kStart, "Start", ""},
                {kPause, "Pause", ""},
                {kReset, "Reset", ""},
                {kLonger, "Half-life", "longer"},
                {kShorter, "Half-life", "shorter"},
                {kSpeed, "Speed", "next"},
                {kCounter, "Count the", "decays"},
                {kQuit, "Quit", ""}},
               kQuit, {{kLonger, kShorter}}, kAbout);
  DrawGridLegend();
}

}  // namespace

void RunDecayExplorer(int16_t& choice) {
  OpenDecayExplorer();
  DecayRun run;
  ResetRun(run);
  while ((choice = PollExplorer()) != kQuit) {
    if (choice == kCounter) {
      // The counter takes the half-life; back here a fresh run waits.
      RunDecayCounter(choice, run.half_life_index);
      OpenDecayExplorer();
      ResetRun(run);
      continue;
    }
    Act(run, choice);
    SetCursor(run);
    if (run.state == RunState::Running) {
      Tick(run);
      PaceFrame(PaceKind::ExplorerFrame);
    }
  }
  CloseExplorer();
}
