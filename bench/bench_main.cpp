// SPDX-License-Identifier: GPL-2.0-or-later
// The benchmark run: one graphics session on the never-waiting backend, every
// benchmark, then a summary that sets the figures beside the machine's limit
// (memset), the peer library (pixman) and the targets the program keeps to.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_backend.h"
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

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  StartSession();
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.Summarise();
  benchmark::Shutdown();
  return 0;
}
