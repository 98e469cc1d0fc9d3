// SPDX-License-Identifier: GPL-2.0-or-later
// Ending the program in the browser. Exceptions cannot unwind through the
// Asyncify-transformed code in this toolchain, so ExitProgram ends the runtime
// instead; the page's onExit shows that VELMORA has ended.
#include <emscripten.h>

#include "platform/program_exit.h"

namespace platform {

void ExitProgram(int code) { emscripten_force_exit(code); }

}  // namespace platform
