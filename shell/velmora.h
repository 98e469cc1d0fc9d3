// SPDX-License-Identifier: GPL-2.0-or-later
// The program's main routine: start-up, title screen, the main menu and the
// four area menus, and shutdown. Returns the exit code. kVelmora is what the
// entry points hand to platform::RunToExit.
#pragma once

#include "platform/program_exit.h"
#include "toolkit/start_values.h"

int VelmoraMain();

inline constexpr platform::Program kVelmora{VelmoraMain, ResetCourseware};
