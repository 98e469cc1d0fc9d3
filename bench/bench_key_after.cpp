// SPDX-License-Identifier: GPL-2.0-or-later
// velmora-script's pending keys: N `key-after` lines played one a turn, as a
// script plays them, with the graphics operations of a title-screen turn
// between them, and every key still pending at the end. Each graphics
// operation looks at the pending keys, so the time per line must not grow
// with N.
#include <benchmark/benchmark.h>

#include "platform/headless/input_player.h"
#include "platform/headless/script.h"

namespace {

// About what one idle point of the title screen costs in graphics operations.
constexpr int kOpsPerTurn = 25;

void BM_KeyAfterLines(benchmark::State& state) {
  const long long lines = state.range(0);
  const headless::Command line = headless::KeyAfterCommand(1'000'000'000'000LL, {false, 'a'});
  long long arrived = 0;
  for (auto _ : state) {
    headless::InputPlayer player(1LL << 60);
    for (long long i = 0; i < lines; ++i) {
      player.Play(line);
      for (int op = 0; op < kOpsPerTurn; ++op) arrived += player.AfterGraphicsOp();
    }
  }
  if (arrived != 0) state.SkipWithError("a key arrived before its time");
  state.counters["lines_per_s"] =
      benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_KeyAfterLines)->Arg(2'000)->Arg(128'000)->Unit(benchmark::kMillisecond);

}  // namespace
