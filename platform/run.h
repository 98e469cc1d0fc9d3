// SPDX-License-Identifier: GPL-2.0-or-later
// Running the program: the entry points and harnesses hand RunToExit a backend,
// the program and the run's setup. Every run starts on a fresh machine and
// fresh courseware. For the entry points, never for the courseware.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/program_exit.h"
#include "platform/trace.h"

namespace platform {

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
