// SPDX-License-Identifier: GPL-2.0-or-later
// The three uranium fission pages. The navigation results are kept in the
// choice variable of the menu that opens the lesson.
#pragma once

#include <cstdint>

void RunFissionLesson(int16_t& choice);
