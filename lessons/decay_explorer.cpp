// SPDX-License-Identifier: GPL-2.0-or-later
// The radioactive decay explorer: a grid of 400 nuclei, each decaying in every
// tick with the chance its half-life gives (the program's random generator,
// seeded at every reset, so a fixed seed repeats a run), drawn grey once
// decayed; the count plotted live against N0 2^(-t/T½), and the readouts.
// Each tick is one paced explorer frame and redraws only the nuclei that
// decayed, one segment of the plot and the readouts. Relies on the
// explorers' frame and the decay physics.
#include "lessons/decay_explorer.h"

#include <cmath>
#include <string>
#include <vector>

#include "lessons/decay_physics.h"
#include "lessons/explorer_frame.h"
#include "platform/graph.h"
#include "platform/pacing.h"
#include "platform/random.h"
#include "toolkit/drawing_kit.h"
#include "toolkit/screen_state.h"

namespace {

using drawing_kit::Axes;
using drawing_kit::Chart;
using drawing_kit::Disc;
using drawing_kit::Fixed;
using drawing_kit::Label;
using drawing_kit::Plot;

enum : int16_t { kStart = 1, kPause = 2, kReset = 3, kLonger = 5, kShorter = 6, kQuit = 8 };

constexpr int kNuclei = 400, kGridSide = 20;
constexpr int kHalfLivesS[] = {1, 2, 5, 10, 20};
constexpr int kFirstHalfLife = 2;  // 5 s
// One tick per explorer frame, 30 a second, so the sample's clock keeps time
// with the wall clock.
constexpr double kTickS = 1.0 / 30;
constexpr int kRunHalfLives = 8;  // the length of the plot's time axis
constexpr int kInk = 15, kIntact = 4, kDecayed = 7, kLawColour = 1, kCountColour = 4;

enum class RunState { Ready, Running, Paused, Finished };

struct DecayRun {
  int half_life_index = kFirstHalfLife;
  RunState state = RunState::Ready;
  long ticks = 0;
  DecaySample sample{kNuclei, Random};

  double half_life_s() const { return kHalfLivesS[half_life_index]; }
  double elapsed_s() const { return static_cast<double>(ticks) * kTickS; }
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

constexpr int kPlotLeft = 335, kPlotTop = 72, kPlotRight = 615, kPlotBottom = 272;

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

void DrawPlot(const DecayRun& run) {
  const Chart c = PlotChart(run);
  SetFillStyle(SolidFill, 0);
  Bar(kPlotLeft - 40, kPlotTop - 24, kPlotRight + 20, kPlotBottom + 40);
  Axes(c, run.half_life_s(), 0, 100, 0, "time t (s)", "nuclei left N");
  const double half_life = run.half_life_s();
  Plot(
      c, [half_life](double t) { return ExpectedNucleiLeft(kNuclei, half_life, t); }, 0, c.x1,
      kLawColour);
  // The law, N0 times 2 to the power -t/T½, with its exponent raised.
  Label(kPlotRight, kPlotTop - 8, "law:  400 × 2^{-t / T½}", kLawColour, RightText);
  Label(kPlotRight, kPlotTop + 6, "counted", kCountColour, RightText);
}

void PlotTick(const DecayRun& run, int left_before) {
  const Chart c = PlotChart(run);
  SetColor(kCountColour);
  SetLineStyle(SolidLn, 0, NormWidth);
  Line(c.X(static_cast<double>(run.ticks - 1) * kTickS), c.Y(left_before), c.X(run.elapsed_s()),
       c.Y(run.sample.left()));
}

// ---- Readouts ----------------------------------------------------------------------

constexpr int kLeftColumn = 30, kRightColumn = 335, kColumnWidth = 280;
constexpr int kFirstRowY = 318, kRowStep = 18;
constexpr ReadoutText kCaption = ReadoutText::Caption;

std::string_view StateText(RunState state) {
  switch (state) {
    case RunState::Ready:
      return "Ready: press Start.";
    case RunState::Running:
      return "Running.";
    case RunState::Paused:
      return "Paused.";
    case RunState::Finished:
      return "Finished: Start runs it again.";
  }
  return "";
}

std::string_view StateName(RunState state) {
  switch (state) {
    case RunState::Ready:
      return "ready";
    case RunState::Running:
      return "running";
    case RunState::Paused:
      return "paused";
    case RunState::Finished:
      return "finished";
  }
  return "";
}

void DrawSettingReadouts(const DecayRun& run) {
  DrawReadout("Half-life  T½ = " + std::to_string(kHalfLivesS[run.half_life_index]) + " s",
              kLeftColumn, kFirstRowY, kColumnWidth, kInk, kCaption);
  DrawReadout(StateText(run.state), kRightColumn, kFirstRowY, kColumnWidth, kInk, kCaption);
  SetScreenValue("half_life_s", run.half_life_s());
  SetScreenValue("state", StateName(run.state));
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
  DrawReadout("The law expects:  " + Fixed(expected, 1), kRightColumn, kFirstRowY + 2 * kRowStep,
              kColumnWidth, kInk, kCaption);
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
  run.state = RunState::Ready;
  DrawGrid(run.sample);
  DrawPlot(run);
  DrawSettingReadouts(run);
  DrawCountReadouts(run);
}

void Tick(DecayRun& run) {
  const int left_before = run.sample.left();
  const double chance = DecayChancePerTick(run.half_life_s(), kTickS);
  for (int i : run.sample.Tick(chance)) DrawNucleus(i, false);
  ++run.ticks;
  PlotTick(run, left_before);
  if (run.sample.left() == 0 || run.elapsed_s() >= PlotChart(run).x1 - 1e-9) {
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

}  // namespace

void RunDecayExplorer(int16_t& choice) {
  OpenExplorer("decay-explorer", "RADIOACTIVE  DECAY",
               {{kStart, "Start", ""},
                {kPause, "Pause", ""},
                {kReset, "Reset", ""},
                {kLonger, "Half-life", "longer", kRepeats},
                {kShorter, "Half-life", "shorter", kRepeats},
                {kQuit, "Quit", ""}},
               kQuit);
  DecayRun run;
  DrawGridLegend();
  ResetRun(run);
  while ((choice = PollExplorer()) != kQuit) {
    Act(run, choice);
    if (run.state == RunState::Running) {
      Tick(run);
      PaceFrame(PaceKind::ExplorerFrame);
    }
  }
  CloseExplorer();
}
