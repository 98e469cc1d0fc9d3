// SPDX-License-Identifier: GPL-2.0-or-later
// The screen reader's news: a new screen is read whole, a change on the same
// screen by the lines it brings.
#include "platform/web/reader_text.h"

#include <algorithm>
#include <vector>

namespace platform::web {
namespace {

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    lines.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

}  // namespace

std::string ReaderNews(std::string_view before, std::string_view now) {
  const std::vector<std::string_view> old = Lines(before), lines = Lines(now);
  if (lines.empty()) return "";
  if (old.empty() || old.front() != lines.front()) return std::string(now);
  std::string news;
  for (std::string_view line : lines) {
    if (std::find(old.begin(), old.end(), line) == old.end()) {
      news += line;
      news += '\n';
    }
  }
  return news;
}

}  // namespace platform::web
