// SPDX-License-Identifier: GPL-2.0-or-later
// Ending the program from anywhere (a closed window, a failed allocation, the
// end of a script): ExitProgram unwinds to RunToExit (platform/run.h), which
// returns the code; and the program as a machine runs it.
#pragma once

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

}  // namespace platform
