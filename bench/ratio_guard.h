// SPDX-License-Identifier: GPL-2.0-or-later
// The guard against slipping performance: a file of figures, each with the
// yardstick it is measured against and the ratio recorded for it. A run
// fails when a figure's ratio to its yardstick, both the fastest of their
// repetitions in the same run, is more than kSlack times the recorded one.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace bench {

constexpr double kSlack = 1.5;

struct GuardedRatio {
  std::string figure;     // a benchmark's name, or name@counter for one of its counters
  std::string yardstick;  // a benchmark's name
  double recorded = 0;
};

// The ratios of the file; false (with a message) when it cannot be read.
bool ReadRatios(const std::string& path, std::vector<GuardedRatio>& ratios);
// Writes the file again with the measured ratios in place of the recorded.
bool WriteRatios(const std::string& path, const std::vector<GuardedRatio>& ratios,
                 const std::map<std::string, double>& measured);
// The benchmark a figure comes from.
std::string BenchmarkOf(const std::string& figure);
// A filter that runs exactly the benchmarks the ratios name.
std::string GuardFilter(const std::vector<GuardedRatio>& ratios);

}  // namespace bench
