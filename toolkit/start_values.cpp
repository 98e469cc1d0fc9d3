// SPDX-License-Identifier: GPL-2.0-or-later
// The courseware's reset, over every file's registered globals.
#include "toolkit/start_values.h"

void ResetCourseware() { StartValues::RestoreAll(); }
