// SPDX-License-Identifier: GPL-2.0-or-later
// The ratio file: comment lines start with '#', and each other line holds a
// figure, its yardstick and the recorded ratio, separated by spaces.
#include "bench/ratio_guard.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/safe_file.h"

namespace bench {
namespace {

std::string EscapeRegex(const std::string& name) {
  std::string out;
  for (char c : name) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

std::string BenchmarkOf(const std::string& figure) { return figure.substr(0, figure.find('@')); }

bool ReadRatios(const std::string& path, std::vector<GuardedRatio>& ratios) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "velmora_bench: cannot read %s\n", path.c_str());
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    GuardedRatio r;
    std::string extra;
    if (!(fields >> r.figure >> r.yardstick >> r.recorded) || (fields >> extra) ||
        r.recorded <= 0) {
      std::fprintf(stderr, "velmora_bench: %s:%d: expected a figure, a yardstick and a ratio\n",
                   path.c_str(), number);
      return false;
    }
    ratios.push_back(r);
  }
  return true;
}

bool WriteRatios(const std::string& path, const std::vector<GuardedRatio>& ratios,
                 const std::map<std::string, double>& measured) {
  std::ifstream in(path);
  std::ostringstream out;
  std::string line;
  size_t next = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#' || next >= ratios.size()) {
      out << line << '\n';
      continue;
    }
    const GuardedRatio& r = ratios[next++];
    const auto it = measured.find(r.figure);
    char text[256];
    std::snprintf(text, sizeof text, "%-46s %-30s %.3g", r.figure.c_str(), r.yardstick.c_str(),
                  it != measured.end() ? it->second : r.recorded);
    out << text << '\n';
  }
  std::string error;
  if (platform::WriteFileSafely(path, out.str(), error)) return true;
  std::fprintf(stderr, "velmora_bench: cannot write %s: %s\n", path.c_str(), error.c_str());
  return false;
}

std::string GuardFilter(const std::vector<GuardedRatio>& ratios) {
  std::set<std::string> names;
  for (const GuardedRatio& r : ratios) {
    names.insert(BenchmarkOf(r.figure));
    names.insert(r.yardstick);
  }
  std::string filter = "^(";
  // Appended piece by piece: a literal joined onto the front of a fresh string
  // makes GCC 12 at -O3 see an overlapping copy (a false -Wrestrict).
  for (const std::string& name : names) {
    if (filter.size() > 2) filter += '|';
    filter += EscapeRegex(name);
  }
  return filter + ")$";
}

}  // namespace bench
