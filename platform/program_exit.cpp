// Ending the program: unwinds to the entry point with the exit code.
#include "platform/program_exit.h"

namespace platform {

void ExitProgram(int code) { throw ProgramExit{code}; }

int RunToExit(int (*program)()) {
  try {
    return program();
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
}

}  // namespace platform
