// SPDX-License-Identifier: GPL-2.0-or-later
// The decay counter: the sample decays a tick each explorer frame as in the
// decay explorer, while a counter clicks for each decay (a few a frame at
// most, as a counter's dead time allows), counts them, and plots the
// activity of each quarter half-life against λN0 2^(-t/T½), linear or
// logarithmic; on the logarithmic scale a line fitted through the counts
// gives the half-life from its slope. Below, how many decays each frame
// held, against the binomial law of the nuclei left at each frame.
#include "lessons/decay_counter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "lessons/explorer_frame.h"
#include "physics/decay.h"
#include "platform/graph.h"
#include "platform/pacing.h"
#include "platform/random.h"
#include "toolkit/drawing_kit.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"
#include "toolkit/session.h"

namespace {

using drawing_kit::Chart;
using drawing_kit::Disc;
using drawing_kit::Fixed;
using drawing_kit::kBlue;
using drawing_kit::kGrey;
using drawing_kit::kInk;
using drawing_kit::kRed;
using drawing_kit::Label;
using drawing_kit::Plot;

enum : int16_t {
  kStart = 1,
  kPause = 2,
  kReset = 3,
  kSampleSize = 4,
  kLonger = 5,
  kShorter = 6,
  kLogView = 7,
  kQuit = 8
};

constexpr int kSampleSizes[] = {100, 400, 2500};
constexpr double kTickS = 1.0 / 30;  // one tick a frame, as in the decay explorer
constexpr int kRunHalfLives = 8;
constexpr int kIntervalsPerHalfLife = 4;
constexpr int kClicksPerFrame = 4;  // the counter's dead time
constexpr int kLawColour = kBlue, kCountColour = kRed;

struct CounterRun {
  int size_index = 1;
  int half_life_index = 2;
  bool log_view = false;
  RunState state = RunState::Ready;
  long ticks = 0;
  long counted = 0;
  DecaySample sample{kSampleSizes[1], Random};
  std::vector<int> interval_counts;  // decays in each quarter half-life so far
  std::vector<int> frame_counts;     // how many frames held k decays
  std::vector<double> frame_law;     // how many the binomial law expects

  int n0() const { return kSampleSizes[size_index]; }
  // The intervals counted to their end (at the end of a run, all of them).
  std::vector<int> whole_intervals() const {
    if (state == RunState::Finished || interval_counts.empty()) return interval_counts;
    return {interval_counts.begin(), interval_counts.end() - 1};
  }
  double half_life_s() const { return kDecayHalfLivesS[half_life_index]; }
  double interval_s() const { return half_life_s() / kIntervalsPerHalfLife; }
  double elapsed_s() const { return static_cast<double>(ticks) * kTickS; }
  double chance() const { return DecayChancePerTick(half_life_s(), kTickS); }
};

// The half-life from the slope, once a whole half-life has been counted.
double FittedHalfLife(const std::vector<int>& counts, double width) {
  if (counts.size() < kIntervalsPerHalfLife) return NAN;
  return HalfLifeFromCounts(counts, width);
}

// ---- The activity chart ------------------------------------------------------------

constexpr int kActivityLeft = 360, kActivityTop = 66, kActivityRight = 615, kActivityBottom = 190;

// The activity axis's top: a little above the start's λN0, on a whole decade
// in the log view, which spans four decades below it (8 half-lives fall by 256).
Chart ActivityChart(const CounterRun& run) {
  const double start = ActivityBq(run.n0(), run.half_life_s());
  Chart c{kActivityLeft,
          kActivityBottom,
          kActivityRight - kActivityLeft,
          kActivityBottom - kActivityTop,
          0.0,
          kRunHalfLives * run.half_life_s(),
          0.0,
          start * 1.25};
  if (run.log_view) {
    c.y1 = std::ceil(std::log10(start * 1.25));
    c.y0 = c.y1 - 4;
  }
  return c;
}

// A value as the chart's y axis takes it: itself, or its logarithm.
double ChartY(const CounterRun& run, double bq) {
  return run.log_view ? (bq > 0 ? std::log10(bq) : -std::numeric_limits<double>::infinity()) : bq;
}

std::string DecadeText(int power) {
  if (power >= 0) return std::to_string(static_cast<long>(std::lround(std::pow(10.0, power))));
  return Fixed(std::pow(10.0, power), -power);
}

void DrawActivityAxes(const CounterRun& run, const Chart& c) {
  drawing_kit::AxisLines(c);
  drawing_kit::TicksX(c, run.half_life_s() * 2, 0);
  if (run.log_view) {
    for (int p = static_cast<int>(c.y0); p <= static_cast<int>(c.y1); ++p)
      drawing_kit::TickY(c, p, DecadeText(p));
  } else {
    const double top = c.y1;
    const double step = std::pow(10.0, std::floor(std::log10(top / 2)));
    const double nice = top / step > 10 ? step * 5 : top / step > 5 ? step * 2 : step;
    drawing_kit::TicksY(c, nice, 0);
  }
  Label((c.left + kActivityRight) / 2, c.bottom + 24, "time t (s)", kInk, CenterText);
  Label(c.left - 30, kActivityTop - 13,
        run.log_view ? "activity (decays/s), log scale" : "activity (decays/s)", kInk);
}

// The line fitted through the counts (log view): through their weighted
// centre, falling by half each fitted half-life; drawn under the law.
void DrawFittedLine(const Chart& c, const std::vector<int>& counts, double width) {
  const double fitted = FittedHalfLife(counts, width);
  if (!std::isfinite(fitted)) return;
  double w = 0, tw = 0, yw = 0;
  for (size_t i = 0; i < counts.size(); ++i) {
    const int n = counts[i];
    if (n <= 0) continue;
    w += n;
    tw += n * (static_cast<double>(i) + 0.5) * width;
    yw += n * std::log10(n / width);
  }
  const double t_mid = tw / w, y_mid = yw / w;
  const auto line = [=](double t) { return y_mid - (t - t_mid) / fitted * std::log10(2.0); };
  SetLineStyle(DottedLn, 0, NormWidth);
  Plot(c, line, 0, c.x1, kGrey);
  SetLineStyle(SolidLn, 0, NormWidth);
}

void DrawActivityChart(const CounterRun& run) {
  const Chart c = ActivityChart(run);
  SetFillStyle(SolidFill, 0);
  Bar(kActivityLeft - 44, kActivityTop - 20, kActivityRight + 20, kActivityBottom + 32);
  DrawActivityAxes(run, c);
  const double width = run.interval_s();
  const std::vector<int> counts = run.whole_intervals();
  if (run.log_view) DrawFittedLine(c, counts, width);
  const double lambda_n0 = ActivityBq(run.n0(), run.half_life_s());
  const double half_life = run.half_life_s();
  const bool log_view = run.log_view;
  Plot(
      c,
      [=](double t) {
        const double a = lambda_n0 * std::exp2(-t / half_life);
        return log_view ? std::log10(a) : a;
      },
      0, c.x1, kLawColour);
  Label(kActivityRight, kActivityTop, "law: A = λN", kLawColour, RightText);
  // Each interval's count as an activity, with its one-sigma bar (√count).
  for (size_t i = 0; i < counts.size(); ++i) {
    const int n = counts[i];
    const int x = c.X((static_cast<double>(i) + 0.5) * width);
    const double low = ChartY(run, (n - std::sqrt(n)) / width);
    const double high = ChartY(run, (n + std::sqrt(n)) / width);
    SetColor(kCountColour);
    SetLineStyle(SolidLn, 0, NormWidth);
    Line(x, c.Y(std::clamp(std::isfinite(low) ? low : c.y0, c.y0, c.y1)), x,
         c.Y(std::clamp(high, c.y0, c.y1)));
    const double y = ChartY(run, n / width);
    if (std::isfinite(y) && y >= c.y0 && y <= c.y1) Disc(x, c.Y(y), 2, kCountColour);
  }
  Label(kActivityRight, kActivityTop + 17, "counted, ±√n", kCountColour, RightText);
}

// ---- The chart of counts in a frame ------------------------------------------------------

constexpr int kFramesLeft = 360, kFramesTop = 252, kFramesRight = 615, kFramesBottom = 340;

// The counts shown: up to the largest seen or that the law expects in a
// frame or more, at least 0 to 5.
int LargestCountShown(const CounterRun& run) {
  int last = 5;
  for (size_t k = 0; k < run.frame_counts.size(); ++k)
    if (run.frame_counts[k] > 0 || run.frame_law[k] >= 0.5)
      last = std::max(last, static_cast<int>(k));
  return last;
}

void DrawFrameChart(const CounterRun& run) {
  SetFillStyle(SolidFill, 0);
  Bar(kFramesLeft - 44, kFramesTop - 22, kFramesRight + 20, kFramesBottom + 32);
  const int last = LargestCountShown(run);
  double most = 1;
  for (size_t k = 0; k < run.frame_counts.size(); ++k)
    most = std::max({most, static_cast<double>(run.frame_counts[k]), run.frame_law[k]});
  const Chart c{kFramesLeft,
                kFramesBottom,
                kFramesRight - kFramesLeft,
                kFramesBottom - kFramesTop,
                -0.5,
                last + 0.5,
                0.0,
                most * 1.15};
  drawing_kit::AxisLines(c);
  const int label_step = std::max(1, (last + 1) / 8);
  for (int k = 0; k <= last; k += label_step) drawing_kit::TickX(c, k, std::to_string(k));
  drawing_kit::TickY(c, most, std::to_string(static_cast<long>(std::lround(most))));
  const int half = std::max(1, c.width / (2 * (last + 1)) - 1);
  for (int k = 0; k <= last && k < static_cast<int>(run.frame_counts.size()); ++k) {
    const int x = c.X(k);
    if (run.frame_counts[k] > 0) {
      SetFillStyle(SolidFill, kGrey);
      Bar(x - half, c.Y(run.frame_counts[k]), x + half, c.bottom - 1);
    }
    Disc(x, c.Y(run.frame_law[k]), 2, kLawColour);
  }
  Label((kFramesLeft + kFramesRight) / 2, kFramesBottom + 24, "decays in one frame (1/30 s)", kInk,
        CenterText);
  Label(kFramesLeft - 30, kFramesTop - 10, "frames", kInk);
  Label(kFramesRight, kFramesTop - 24, "bars: counted    dots: the binomial law", kInk, RightText);
}

// ---- Readouts ------------------------------------------------------------------------

constexpr int kReadoutX = 20, kReadoutWidth = 290, kFirstRowY = 112, kRowStep = 21;

std::string_view StateText(RunState state) {
  switch (state) {
    case RunState::Ready:
      return "Ready: press Start.";
    case RunState::Running:
      return "Counting.";
    case RunState::Paused:
      return "Paused.";
    case RunState::Finished:
      return "Finished: 8 half-lives counted.";
  }
  return "";
}

// The counter's window, its number large.
void DrawCounter(const CounterRun& run) {
  SetFillStyle(SolidFill, 0);
  Bar(kReadoutX + 1, 56, kReadoutX + kReadoutWidth - 1, 88);
  SetColor(kInk);
  Rectangle(kReadoutX, 55, kReadoutX + kReadoutWidth, 89);
  Label(kReadoutX + 8, 72, "COUNTS", kGrey);
  SetTextStyle(TriplexFont, HorizDir, 3);
  SetTextJustify(RightText, CenterText);
  SetColor(kCountColour);
  OutTextXY(kReadoutX + kReadoutWidth - 10, 68, std::to_string(run.counted));
  SetTextJustify(LeftText, TopText);
}

void DrawReadouts(const CounterRun& run) {
  const double t = run.elapsed_s();
  const int left = run.sample.left();
  const double law = ActivityBq(left, run.half_life_s());
  // The activity measured over the last interval counted to its end.
  const std::vector<int> counts = run.whole_intervals();
  const double measured = counts.empty() ? NAN : counts.back() / run.interval_s();
  const double fitted = FittedHalfLife(counts, run.interval_s());
  const std::string rows[] = {
      "Nuclei at start  N0 = " + std::to_string(run.n0()),
      "Half-life  T½ = " + std::to_string(kDecayHalfLivesS[run.half_life_index]) + " s",
      std::string(StateText(run.state)),
      "Time:  " + Fixed(t, 2) + " s,   nuclei left  N = " + std::to_string(left),
      "Activity, last quarter T½:  " + (std::isfinite(measured) ? Fixed(measured, 1) + " /s" : "-"),
      "A = λN = (0.693 / T½) N = " + Fixed(law, 1) + " /s",
      "Half-life from the slope:  " + (std::isfinite(fitted) ? Fixed(fitted, 2) + " s" : "-"),
  };
  constexpr ReadoutColumn kRows{kReadoutX, kFirstRowY, kRowStep, kReadoutWidth};
  const int count = static_cast<int>(std::size(rows));
  for (int r = 0; r < count; ++r) kRows.Row(r, rows[r]);
  DrawReadout(
      run.log_view ? "Log scale: the slope gives T½." : "The activity halves every half-life.",
      kReadoutX, kFirstRowY + count * kRowStep + 6, kReadoutWidth, kGrey);
  SetScreenValue("nuclei_at_start", run.n0());
  SetScreenValue("half_life_s", run.half_life_s());
  SetScreenValue("state", RunStateName(run.state));
  SetScreenValue("view", run.log_view ? "log" : "linear");
  SetScreenValue("ticks", static_cast<double>(run.ticks));
  SetScreenValue("elapsed_s", t);
  SetScreenValue("nuclei_left", left);
  SetScreenValue("counted", static_cast<double>(run.counted));
  SetScreenValue("activity_bq", measured);
  SetScreenValue("law_activity_bq", law);
  SetScreenValue("fitted_half_life_s", fitted);
}

void ShowAll(const CounterRun& run) {
  DrawCounter(run);
  DrawReadouts(run);
  DrawActivityChart(run);
  DrawFrameChart(run);
}

// ---- The run ----------------------------------------------------------------------------

void ResetRun(CounterRun& run) {
  Randomize();
  run.sample = DecaySample(run.n0(), Random);
  run.state = RunState::Ready;
  run.ticks = 0;
  run.counted = 0;
  run.interval_counts.clear();
  run.frame_counts.assign(1, 0);
  run.frame_law.assign(1, 0);
  ShowAll(run);
}

// Adds the frame's count and the binomial law of the nuclei the frame began with.
void KeepFrameCount(CounterRun& run, int decays, int left_before) {
  const double p = run.chance();
  const double mean = left_before * p, spread = std::sqrt(mean * (1 - p));
  const int top = std::max(decays, static_cast<int>(std::ceil(mean + 6 * spread + 2)));
  if (static_cast<int>(run.frame_counts.size()) <= top) {
    run.frame_counts.resize(top + 1, 0);
    run.frame_law.resize(top + 1, 0);
  }
  ++run.frame_counts[decays];
  for (int k = 0; k <= top; ++k) run.frame_law[k] += BinomialChance(k, left_before, p);
}

void Tick(CounterRun& run) {
  const int left_before = run.sample.left();
  const int decays = static_cast<int>(run.sample.Tick(run.chance()).size());
  for (int i = 0; i < std::min(decays, kClicksPerFrame); ++i) SoundClick();
  const size_t interval = static_cast<size_t>(run.elapsed_s() / run.interval_s() + 1e-9);
  ++run.ticks;
  run.counted += decays;
  const bool new_interval = interval >= run.interval_counts.size();
  if (new_interval) run.interval_counts.resize(interval + 1, 0);
  run.interval_counts[interval] += decays;
  KeepFrameCount(run, decays, left_before);
  if (run.sample.left() == 0 || run.elapsed_s() >= kRunHalfLives * run.half_life_s() - 1e-9)
    run.state = RunState::Finished;
  DrawCounter(run);
  DrawReadouts(run);
  // The activity chart gains a point as each interval starts; the last one
  // grows until then.
  if (new_interval || run.state == RunState::Finished) DrawActivityChart(run);
  DrawFrameChart(run);
}

// A new sample or half-life starts a new run: the old counts belong to another law.
void Act(CounterRun& run, int16_t code) {
  constexpr int kLastHalfLife = static_cast<int>(std::size(kDecayHalfLivesS)) - 1;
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
    case kSampleSize:
      run.size_index = (run.size_index + 1) % static_cast<int>(std::size(kSampleSizes));
      ResetRun(run);
      return;
    case kLonger:
    case kShorter:
      if (StepSetting(run.half_life_index, code == kLonger ? 1 : -1, 0, kLastHalfLife))
        ResetRun(run);
      return;
    case kLogView:
      run.log_view = !run.log_view;
      DrawActivityChart(run);
      break;
    default:
      return;
  }
  DrawReadouts(run);
}

// What F1 tells about the counter.
constexpr std::string_view kShows[] = {
    "A counter beside the sample clicks for each decay (a few a frame at most).",
    "Above: the activity of each quarter half-life against the law A = λN.",
    "Below: how many decays each frame held, against the binomial law.",
};
constexpr std::string_view kTries[] = {
    "Start with 2500 nuclei: the activity falls by half every half-life.",
    "Switch to the log view: the law is a straight line whose slope gives T½.",
    "Try 100 nuclei: the counts scatter far more about the law.",
};
constexpr std::string_view kKeys[] = {
    "Buttons: start, pause, reset, the nuclei at start, the half-life, the view.",
};
constexpr AboutText kAbout{"The decay counter", kShows, kTries, kKeys};

}  // namespace

void RunDecayCounter(int16_t& choice, int half_life_index) {
  OpenExplorer(screens::kDecayCounter, "COUNTING  DECAYS",
               {{kStart, "Start", ""},
                {kPause, "Pause", ""},
                {kReset, "Reset", ""},
                {kSampleSize, "Nuclei at start", "100, 400, 2500"},
                {kLonger, "Half-life", "longer"},
                {kShorter, "Half-life", "shorter"},
                {kLogView, "Linear or", "log view"},
                {kQuit, "Back to", "the nuclei"}},
               kQuit, {{kLonger, kShorter}}, kAbout);
  CounterRun run;
  run.half_life_index = half_life_index;
  ResetRun(run);
  // A tick a frame; a press between two frames is read and shown at once.
  bool frame_due = true;
  while ((choice = PollExplorer()) != kQuit) {
    Act(run, choice);
    if (run.state != RunState::Running) {
      frame_due = true;
      continue;
    }
    if (frame_due) Tick(run);
    frame_due = PaceFrameUnlessInput(PaceKind::ExplorerFrame);
  }
  CloseExplorer();
}
