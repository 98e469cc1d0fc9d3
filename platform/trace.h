// SPDX-License-Identifier: GPL-2.0-or-later
// Event logs of a scripted run: speaker events, mouse driver calls and text
// drawn, one line each, starting with the time in milliseconds.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

struct TraceFiles {
  std::FILE* sound = nullptr;
  std::FILE* mouse = nullptr;
  std::FILE* text = nullptr;
  // The first log a line could not be written to, and the error number; nothing
  // more goes to it. Nothing is thrown from here (a log line may be written by
  // a destructor): the driver ends the run at its next idle point.
  std::FILE* failed = nullptr;
  int failed_errno = 0;
};

TraceFiles& Traces();
// Writes "T line\n" to the file when it is open; a failure is kept in Traces().
void TraceLine(std::FILE* file, const std::string& line);
// The text with every byte outside printable ASCII written as \xNN, so that a
// log line or a message stays one readable line whatever the text holds.
std::string EscapeBytes(std::string_view text);

// How much of a word or a name a message shows at most.
constexpr size_t kShownWordBytes = 40;
constexpr size_t kShownNameBytes = 100;
// The text as a message echoes what it was given: in single quotes, escaped
// as above, cut after shown bytes with the length said ('abc...'... (5000 bytes)).
std::string Quoted(std::string_view text, size_t shown = kShownWordBytes);
// A file name as a message shows it, unquoted: escaped, and cut after
// kShownNameBytes with "..." (a script's name before ":LINE:").
std::string ShownName(std::string_view name);

}  // namespace platform
