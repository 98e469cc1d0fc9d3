// SPDX-License-Identifier: GPL-2.0-or-later
// The benchmark run: one graphics session on the never-waiting backend, every
// benchmark, then a summary that sets the figures beside the machine's limit
// (memset), the peer library (pixman) and the targets the program keeps to.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_backend.h"
#include "bench/ratio_guard.h"
#include "platform/backend.h"
#include "toolkit/menu.h"
#include "toolkit/navbar.h"
#include "toolkit/session.h"

namespace {

struct Figure {
  double seconds = 0;  // per iteration (per frame for manually timed frames)
  std::map<std::string, double> counters;
};

// The console report as usual, and each run's time kept for the summary.
// With repetitions the summary takes the fastest of them: on a shared machine
// the slower ones measure the neighbours.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  SummaryReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate || run.iterations <= 0) continue;
      Figure f;
      f.seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      for (const auto& [name, counter] : run.counters) f.counters[name] = counter.value;
      auto [it, fresh] = figures_.try_emplace(run.run_name.str(), f);
      if (!fresh && f.seconds < it->second.seconds) it->second = f;
    }
  }

  // Each figure of the ratio file as a multiple of its yardstick, beside the
  // ratio recorded; the answer is the number that slipped past the slack.
  // With all, the figures that did not run are listed too.
  int Ratios(const std::vector<bench::GuardedRatio>& ratios,
             std::map<std::string, double>& measured, bool all) const {
    std::printf("\nRatios to yardsticks measured in this run (fastest repetition of each)\n");
    std::printf("  %-46s %-30s %8s %8s\n", "figure", "yardstick", "ratio", "recorded");
    int slipped = 0;
    for (const bench::GuardedRatio& r : ratios) {
      const double figure = Value(r.figure), yardstick = Seconds(r.yardstick);
      if (figure <= 0 || yardstick <= 0) {
        if (!all) continue;
        std::printf("  %-46s %-30s %8s %8.3g  not run\n", r.figure.c_str(), r.yardstick.c_str(),
                    "-", r.recorded);
        continue;
      }
      const double ratio = figure / yardstick;
      measured[r.figure] = ratio;
      const bool slip = ratio > bench::kSlack * r.recorded;
      slipped += slip ? 1 : 0;
      std::printf("  %-46s %-30s %8.3g %8.3g  %s\n", r.figure.c_str(), r.yardstick.c_str(), ratio,
                  r.recorded, slip ? "SLOWER than recorded x 1.5" : "ok");
    }
    return slipped;
  }

  // The summary; the answer is the number of targets missed.
  int Summarise() const {
    std::printf("\nSummary\n");
    Ratio("Bar solid, full screen", "BM_BarSolid", "BM_Memset", "memset");
    Ratio("Bar solid, full screen", "BM_BarSolid", "BM_PixmanFill", "pixman fill");
    Ratio("Bar patterned, full screen", "BM_BarPattern", "BM_Memset", "memset");
    Ratio("Bar patterned, full screen", "BM_BarPattern", "BM_PixmanTile", "pixman tiled fill");
    int missed = 0;
    missed += Target("Bar solid / memset", Quotient("BM_BarSolid", "BM_Memset"), 1.5, "x");
    missed += Target("Bar solid / pixman fill", Quotient("BM_BarSolid", "BM_PixmanFill"), 1.0, "x");
    missed += Target("FloodFill full screen", PerPixel("BM_FloodFillScreen"), 10, "ns/px");
    missed += Target("FloodFill particle disc", PerPixel("BM_FloodFillDisc"), 10, "ns/px");
    missed += Target("heaviest cloud sweep", HeaviestSweep() * 1e3, 2, "ms");
    missed += Target("whole fission animation", Seconds("BM_FissionAnimation") * 1e3, 20, "ms");
    missed += Target("slowest explorer step", SlowestExplorerStep() * 1e3, 16, "ms");
    missed +=
        Target("present one frame, scale 1", Seconds("BM_PresentFrame/scale:1") * 1e3, 0.5, "ms");
    missed +=
        Target("present one frame, scale 2", Seconds("BM_PresentFrame/scale:2") * 1e3, 0.5, "ms");
    missed += Target("present a title frame, scale 2",
                     Seconds("BM_PresentTitleFrame/scale:2") * 1e3, 0.1, "ms");
    std::printf("%d target(s) missed\n", missed);
    return missed;
  }

 private:
  const Figure* Find(const std::string& name) const {
    auto it = figures_.find(name);
    return it == figures_.end() ? nullptr : &it->second;
  }
  double Seconds(const std::string& name) const {
    const Figure* f = Find(name);
    return f ? f->seconds : -1;
  }
  // A benchmark's time, or with "@counter" one of its counters (in seconds
  // when its name ends in _us).
  double Value(const std::string& figure) const {
    const size_t at = figure.find('@');
    if (at == std::string::npos) return Seconds(figure);
    const Figure* f = Find(figure.substr(0, at));
    const std::string counter = figure.substr(at + 1);
    if (f == nullptr || !f->counters.count(counter)) return -1;
    const double value = f->counters.at(counter);
    return counter.size() > 3 && counter.compare(counter.size() - 3, 3, "_us") == 0 ? value * 1e-6
                                                                                    : value;
  }
  double Quotient(const std::string& a, const std::string& b) const {
    const double ta = Seconds(a), tb = Seconds(b);
    return ta > 0 && tb > 0 ? ta / tb : -1;
  }
  double PerPixel(const std::string& name) const {
    const Figure* f = Find(name);
    if (f == nullptr || !f->counters.count("px") || f->counters.at("px") <= 0) return -1;
    return f->seconds * 1e9 / f->counters.at("px");
  }
  double HeaviestSweep() const {
    double worst = -1;
    for (const auto& [name, f] : figures_)
      if (name.rfind("BM_CloudSweep/", 0) == 0) worst = std::max(worst, f.seconds);
    return worst;
  }
  // The explorers' BM_...Step benchmarks give their slowest step as their time.
  double SlowestExplorerStep() const {
    double worst = -1;
    for (const auto& [name, f] : figures_)
      if (name.rfind("BM_", 0) == 0 && name.find("Step/") != std::string::npos)
        worst = std::max(worst, f.seconds);
    return worst;
  }
  void Ratio(const char* what, const std::string& a, const std::string& b, const char* to) const {
    const double q = Quotient(a, b);
    if (q > 0) std::printf("  %-28s %6.2f x %s\n", what, q, to);
  }
  // Prints the figure beside its target; 1 when it is missed. A benchmark
  // left out by a filter is neither met nor missed.
  static int Target(const char* what, double value, double limit, const char* unit) {
    if (value < 0) {
      std::printf("  %-28s %10s            (not run)\n", what, "-");
      return 0;
    }
    const bool met = value < limit || (value <= limit && std::string(unit) == "x");
    std::printf("  %-28s %10.3f %-5s  target %-6g %s\n", what, value, unit, limit,
                met ? "met" : "MISSED");
    return met ? 0 : 1;
  }

  std::map<std::string, Figure> figures_;
};

// The session as start-up leaves it before the main menu.
void StartSession() {
  platform::SetBackend(&bench::Backend());
  BackColor = 0;
  ForeColor = 15;
  StartGraphics();
  SetMenuStyleDefaults();
  SetButtonStyleDefaults();
}

// --guard[=FILE] runs only the benchmarks the ratio file names, each
// repetition of each in turn in a shuffled order (a neighbour's burst of work
// falls on few of them), and fails when a ratio slipped; --record writes the
// ratios measured into the file instead. A plain run prints the ratios too.
struct GuardOptions {
  bool guard = false, record = false;
  std::string file = VELMORA_RATIO_FILE;
};

GuardOptions TakeGuardOptions(int& argc, char** argv) {
  GuardOptions o;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--guard" || arg.rfind("--guard=", 0) == 0) {
      o.guard = true;
      if (arg.size() > 8) o.file = arg.substr(8);
    } else if (arg == "--record") {
      o.record = o.guard = true;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const GuardOptions guard = TakeGuardOptions(argc, argv);
  std::vector<bench::GuardedRatio> ratios;
  if (!bench::ReadRatios(guard.file, ratios)) return 2;
  std::vector<std::string> args(argv, argv + argc);
  if (guard.guard) {
    args.push_back("--benchmark_filter=" + bench::GuardFilter(ratios));
    args.push_back("--benchmark_repetitions=5");
    args.push_back("--benchmark_enable_random_interleaving=true");
    args.push_back("--benchmark_min_time=0.005");
  }
  std::vector<char*> arg_pointers;
  for (std::string& a : args) arg_pointers.push_back(a.data());
  int arg_count = static_cast<int>(arg_pointers.size());
  benchmark::Initialize(&arg_count, arg_pointers.data());
  if (benchmark::ReportUnrecognizedArguments(arg_count, arg_pointers.data())) return 2;
  StartSession();
  if (guard.record) {
    // Recorded: the median of three whole runs, so that one lucky or unlucky
    // run does not set the mark.
    std::map<std::string, std::vector<double>> runs;
    for (int run = 0; run < 3; ++run) {
      SummaryReporter reporter;
      benchmark::RunSpecifiedBenchmarks(&reporter);
      std::map<std::string, double> measured;
      reporter.Ratios(ratios, measured, true);
      for (const auto& [figure, ratio] : measured) runs[figure].push_back(ratio);
    }
    benchmark::Shutdown();
    std::map<std::string, double> median;
    for (auto& [figure, values] : runs) {
      std::sort(values.begin(), values.end());
      median[figure] = values[values.size() / 2];
    }
    if (!bench::WriteRatios(guard.file, ratios, median)) return 2;
    std::printf("recorded the median ratios of three runs in %s\n", guard.file.c_str());
    return 0;
  }
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::map<std::string, double> measured;
  int slipped = reporter.Ratios(ratios, measured, guard.guard);
  if (!guard.guard) reporter.Summarise();
  // A ratio that slipped is measured again, twice at most, alone with its
  // yardstick: a neighbour's burst of work seldom falls on the same pair three
  // times, a slower program always does.
  for (int again = 0; guard.guard && slipped > 0 && again < 2; ++again) {
    std::vector<bench::GuardedRatio> retry;
    for (const bench::GuardedRatio& r : ratios) {
      const auto it = measured.find(r.figure);
      if (it == measured.end() || it->second > bench::kSlack * r.recorded) retry.push_back(r);
    }
    std::printf("\nmeasuring the %zu slipped ratio(s) again\n", retry.size());
    SummaryReporter again_reporter;
    benchmark::RunSpecifiedBenchmarks(&again_reporter, bench::GuardFilter(retry));
    std::map<std::string, double> again_measured;
    again_reporter.Ratios(retry, again_measured, true);
    slipped = 0;
    for (const bench::GuardedRatio& r : retry) {
      const auto it = again_measured.find(r.figure);
      if (it != again_measured.end()) measured[r.figure] = std::min(measured[r.figure], it->second);
      if (measured[r.figure] > bench::kSlack * r.recorded) ++slipped;
    }
  }
  benchmark::Shutdown();
  if (guard.guard) std::printf("%d of %zu ratios slipped\n", slipped, ratios.size());
  return guard.guard && slipped > 0 ? 1 : 0;
}
