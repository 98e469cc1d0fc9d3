// SPDX-License-Identifier: GPL-2.0-or-later
// What every program does first, whatever it was started with: a standard
// stream that is closed is opened on the null device (so that no file the
// program opens takes its place and receives its messages), a reader that goes
// away is a failed write and not a silent death by SIGPIPE, and a program
// stopped by a signal leaves no temporary file. The system calls are in
// program_start_posix.cpp.
#pragma once

#include <string_view>

namespace platform {

enum class Signals {
  // SIGINT, SIGTERM and SIGHUP remove the temporary files, then end the
  // program by the signal as before (the command-line programs).
  RemoveTemporaries,
  // Left to the window library, which turns SIGINT and SIGTERM into a close of
  // the window; SIGHUP is handled as SIGINT is then.
  AsWindowClose,
};

void StartProgram(Signals signals);

// Ends the process at once with code, whatever its other threads are blocked
// in: the temporary files are removed and message goes to standard error when
// it can be written without waiting. For a watchdog.
[[noreturn]] void EndNow(int code, std::string_view message);

}  // namespace platform
