// Event logs of a scripted run: speaker events, mouse driver calls and text
// drawn, one line each, starting with the time in milliseconds.
#pragma once

#include <cstdio>
#include <string>

namespace platform {

struct TraceFiles {
  std::FILE* sound = nullptr;
  std::FILE* mouse = nullptr;
  std::FILE* text = nullptr;
};

TraceFiles& Traces();
// Writes "T line\n" to the file when it is open.
void TraceLine(std::FILE* file, const std::string& line);

}  // namespace platform
