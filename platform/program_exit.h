// SPDX-License-Identifier: GPL-2.0-or-later
// Running the program and ending it from anywhere (a closed window, a failed
// allocation, the end of a script): ExitProgram unwinds to RunToExit, which
// returns the code. Every run starts on a fresh machine and fresh courseware.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/trace.h"

namespace platform {

struct ProgramExit {
  int code;
};

[[noreturn]] void ExitProgram(int code);

// The program a machine runs: its main routine, and the procedure that puts
// its own globals back to their start values.
struct Program {
  int (*main)();
  void (*reset)();
};

// What a command line or a harness chooses for one run.
struct RunSetup {
  std::optional<uint32_t> fixed_seed;  // every Randomize uses it instead of the clock
  long long image_memory_bytes = -1;   // at most this much image memory at once; < 0: no limit
  // The event logs. The caller opens and closes them, and finds a line that
  // could not be written noted there after the run; none when null.
  TraceFiles* traces = nullptr;
  // Menu digits typed for the user after the title screen (TypeAfterFirstKey):
  // a link or --open that opens a page.
  std::string typed_after_first_key;
};

// Resets the machine and the program, installs the backend and the setup, and
// runs the program to its end, whether it returns or calls ExitProgram. After
// the run the image memory it held is free and no backend or log is installed;
// the rest (the screen, the globals) stays for a look until the next run.
// Returns the exit code.
int RunToExit(Backend& backend, const Program& program, const RunSetup& setup = {});

}  // namespace platform
