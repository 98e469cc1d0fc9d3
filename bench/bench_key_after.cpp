// SPDX-License-Identifier: GPL-2.0-or-later
// velmora-script's pending keys: a script of N `key-after` lines whose keys
// are all still pending when it ends, run through the whole program on the
// title screen. Every graphics operation looks at the pending keys, so the
// time per line must not grow with N, and stays that of `polls 1` lines.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/headless/script.h"
#include "platform/program_exit.h"
#include "shell/velmora.h"

namespace {

// The script's N lines, run to their end on the title screen.
void RunLines(benchmark::State& state, const std::string& line) {
  const long long lines = state.range(0);
  std::string text;
  for (long long i = 0; i < lines; ++i) text += line;
  for (auto _ : state) {
    std::istringstream in(text);
    headless::HeadlessBackend backend({}, headless::ParseScript(in, "bench.txt"));
    platform::RunSetup setup;
    setup.fixed_seed = 1;
    const int code = platform::RunToExit(backend, kVelmora, setup);
    if (code != headless::kExitScriptUsedUp)
      state.SkipWithError("the run did not use the script up");
  }
  state.counters["lines_per_s"] =
      benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsIterationInvariantRate);
}

// Keys that are all still pending at the end.
void BM_KeyAfterLines(benchmark::State& state) { RunLines(state, "key-after 1000000000000 a\n"); }
BENCHMARK(BM_KeyAfterLines)->Arg(2'000)->Arg(128'000)->Unit(benchmark::kMillisecond);

// The same number of idle points with nothing pending, for comparison.
void BM_PollsLines(benchmark::State& state) { RunLines(state, "polls 1\n"); }
BENCHMARK(BM_PollsLines)->Arg(2'000)->Arg(128'000)->Unit(benchmark::kMillisecond);

}  // namespace
