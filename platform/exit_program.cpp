// SPDX-License-Identifier: GPL-2.0-or-later
// Ending the program from anywhere: an exception that RunToExit catches. The
// browser build has its own (platform/web/web_exit.cpp).
#include "platform/program_exit.h"

namespace platform {

void ExitProgram(int code) { throw ProgramExit{code}; }

}  // namespace platform
