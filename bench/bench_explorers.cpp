// SPDX-License-Identifier: GPL-2.0-or-later
// The explorers' steps with pacing off: each explorer is worked through a tour
// of its buttons, one key at each idle point (none where the decay sample is
// left to tick), and the time from one idle point to the next is one step: a
// press, a redraw, a limit refused or a tick. The figure is the slowest step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/bench_backend.h"
#include "lessons/box_explorer.h"
#include "lessons/compton_explorer.h"
#include "lessons/decay_counter.h"
#include "lessons/decay_explorer.h"
#include "lessons/hydrogen_explorer.h"
#include "lessons/hydrogen_spectroscope.h"
#include "lessons/photoelectric_explorer.h"
#include "lessons/rutherford_beam.h"
#include "lessons/rutherford_explorer.h"
#include "platform/key_codes.h"
#include "platform/keyboard_feed.h"
#include "platform/random.h"

namespace {

// A key of the tour: a plain code, an extended one, or none (an idle point
// left alone).
struct TourKey {
  unsigned char code;
  bool extended;
};
constexpr TourKey kEnterKey{keys::kEnter, false}, kRightKey{keys::kRight, true},
    kPgUpKey{keys::kPgUp, true}, kNoKey{0, false};

std::vector<TourKey> Repeat(TourKey key, int times) { return std::vector<TourKey>(times, key); }

// Enter on the selected button the given times, after moving right first
// (except on the first button).
std::vector<TourKey> Tour(std::initializer_list<std::pair<bool, int>> presses) {
  std::vector<TourKey> keys;
  for (auto [move_right, times] : presses) {
    if (move_right) keys.push_back(kRightKey);
    const std::vector<TourKey> enters = Repeat(kEnterKey, times);
    keys.insert(keys.end(), enters.begin(), enters.end());
  }
  return keys;
}

// Runs the explorer through the keys, then Esc; the slowest and the mean step in seconds.
struct Steps {
  double slowest = 0, mean = 0;
  size_t count = 0;
};
Steps TimeTour(void (*explorer)(int16_t&), const std::vector<TourKey>& keys) {
  using Clock = bench::BenchBackend::Clock;
  std::vector<Clock::time_point> idle_times;
  size_t next = 0;
  bench::Backend().on_idle = [&] {
    idle_times.push_back(Clock::now());
    if (next == keys.size()) {
      platform::PushKey(keys::kEsc);
    } else if (const TourKey k = keys[next++]; k.code != 0) {
      if (k.extended)
        platform::PushExtendedKey(k.code);
      else
        platform::PushKey(k.code);
    }
  };
  int16_t choice = 0;
  explorer(choice);
  bench::Backend().on_idle = nullptr;
  Steps s;
  // The first idle point comes after the explorer has opened: steps start there.
  for (size_t i = 1; i < idle_times.size(); ++i) {
    const double step = std::chrono::duration<double>(idle_times[i] - idle_times[i - 1]).count();
    s.slowest = std::max(s.slowest, step);
    s.mean += step;
    ++s.count;
  }
  if (s.count > 0) s.mean /= static_cast<double>(s.count);
  return s;
}

void TimeExplorer(benchmark::State& state, void (*explorer)(int16_t&),
                  const std::vector<TourKey>& keys) {
  Steps steps;
  double best_mean = 0;  // the fastest tour's mean step: the steadiest figure on a busy machine
  bench::ResetDrawing();
  for (auto _ : state) {
    platform::SetFixedSeed(3);
    platform::ClearKeyboard();
    steps = TimeTour(explorer, keys);
    state.SetIterationTime(steps.slowest);
    if (best_mean == 0 || steps.mean < best_mean) best_mean = steps.mean;
  }
  state.counters["steps"] = static_cast<double>(steps.count);
  state.counters["mean_us"] = best_mean * 1e6;
  platform::ClearKeyboard();
}

// Both levels up to their tops and down again, emission and absorption, Clear.
void BM_HydrogenStep(benchmark::State& state) {
  TimeExplorer(state, RunHydrogenExplorer,
               Tour({{false, 5}, {true, 5}, {true, 2}, {true, 1}, {true, 6}, {true, 6}}));
  state.SetLabel("slowest step: a jump with its lines");
}
BENCHMARK(BM_HydrogenStep)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// b, energy and target to both ends, with six shots on screen, and Clear.
void BM_RutherfordStep(benchmark::State& state) {
  TimeExplorer(
      state, RunRutherfordExplorer,
      Tour({{false, 7}, {true, 6}, {true, 1}, {true, 1}, {true, 13}, {true, 10}, {true, 3}}));
  state.SetLabel("slowest step: a shot with six paths");
}
BENCHMARK(BM_RutherfordStep)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// A run of 300 ticks, Pause, Reset, every half-life, and a run at 1 s to its end.
void BM_DecayStep(benchmark::State& state) {
  std::vector<TourKey> keys = Tour({{false, 1}});
  const std::vector<TourKey> ticks = Repeat(kNoKey, 300);
  keys.insert(keys.end(), ticks.begin(), ticks.end());
  const std::vector<TourKey> rest = Tour({{true, 1}, {true, 1}, {true, 4}, {true, 6}});
  keys.insert(keys.end(), rest.begin(), rest.end());
  keys.push_back(kPgUpKey);
  keys.push_back(kEnterKey);
  keys.insert(keys.end(), ticks.begin(), ticks.end());
  TimeExplorer(state, RunDecayExplorer, keys);
  state.SetLabel("slowest step: a tick, a reset or a press");
}
BENCHMARK(BM_DecayStep)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Every button to its end and one past it, the photons and electrons flying
// (each idle point is also a frame of their flight).
void BM_PhotoelectricStep(benchmark::State& state) {
  TimeExplorer(state, RunPhotoelectricExplorer,
               Tour({{false, 46}, {true, 3}, {true, 5}, {true, 76}, {true, 5}, {true, 7}}));
  state.SetLabel("slowest step: a metal with the chart, or a frame");
}
BENCHMARK(BM_PhotoelectricStep)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The angle and the wavelength to both ends and one past.
void BM_ComptonStep(benchmark::State& state) {
  TimeExplorer(state, RunComptonExplorer, Tour({{false, 7}, {true, 1}, {true, 13}, {true, 3}}));
  state.SetLabel("slowest step: the scene, readouts and point");
}
BENCHMARK(BM_ComptonStep)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// n, the width and the view to both ends, with 120 frames of the sloshing mix.
void BM_BoxStep(benchmark::State& state) {
  std::vector<TourKey> keys = Tour({{false, 6}, {true, 11}, {true, 3}});
  const std::vector<TourKey> frames = Repeat(kNoKey, 120);
  keys.insert(keys.end(), frames.begin(), frames.end());
  const std::vector<TourKey> rest = Tour({{true, 6}, {true, 20}, {true, 3}});
  keys.insert(keys.end(), rest.begin(), rest.end());
  TimeExplorer(state, RunBoxExplorer, keys);
  state.SetLabel("slowest step: a width with the levels, or a frame");
}
BENCHMARK(BM_BoxStep)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The keys followed by idle points with no key, a running screen's ticks.
std::vector<TourKey> Then(std::vector<TourKey> keys, int ticks) {
  const std::vector<TourKey> idle = Repeat(kNoKey, ticks);
  keys.insert(keys.end(), idle.begin(), idle.end());
  return keys;
}

void Append(std::vector<TourKey>& keys, const std::vector<TourKey>& more) {
  keys.insert(keys.end(), more.begin(), more.end());
}

// A run of 400 nuclei to its end, then 2500 (the widest chart of counts a frame).
void BM_DecayCounterStep(benchmark::State& state) {
  std::vector<TourKey> keys = Then(Tour({{false, 1}}), 260);
  Append(keys, Tour({{true, 0}, {true, 0}, {true, 1}}));
  keys.push_back(kPgUpKey);
  Append(keys, Then(Tour({{false, 1}}), 260));
  TimeExplorer(
      state, [](int16_t& choice) { RunDecayCounter(choice, 2); }, keys);
  state.SetLabel("slowest step: a tick with both charts");
}
BENCHMARK(BM_DecayCounterStep)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The beam on at 40 degrees, then the detector stepped while it counts.
void BM_RutherfordBeamStep(benchmark::State& state) {
  std::vector<TourKey> keys = Then(Tour({{true, 0}, {true, 0}, {true, 1}}), 120);
  keys.push_back(kPgUpKey);
  Append(keys, Then(Tour({{false, 20}}), 60));
  TimeExplorer(
      state, [](int16_t& choice) { RunRutherfordBeam(choice, 0, 5); }, keys);
  state.SetLabel("slowest step: a frame of counting with the chart");
}
BENCHMARK(BM_RutherfordBeamStep)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The lamp's two views, cold and hot gas, clearing.
void BM_SpectroscopeStep(benchmark::State& state) {
  TimeExplorer(
      state,
      [](int16_t& choice) {
        std::vector<LevelPair> chosen{{3, 2}, {4, 2}};
        RunHydrogenSpectroscope(choice, chosen);
      },
      Tour({{false, 2}, {true, 2}, {true, 1}}));
  state.SetLabel("slowest step: the three strips redrawn");
}
BENCHMARK(BM_SpectroscopeStep)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
