// Ending the program from anywhere (a closed window, a failed allocation, the
// end of a script): ExitProgram unwinds to the entry point, which returns code.
#pragma once

namespace platform {

struct ProgramExit {
  int code;
};

[[noreturn]] void ExitProgram(int code);

// Runs program to its end, whether it returns or calls ExitProgram; the exit code.
int RunToExit(int (*program)());

}  // namespace platform
