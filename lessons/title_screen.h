// SPDX-License-Identifier: GPL-2.0-or-later
// The animated title screen shown once at start-up.
#pragma once

#include <string>

void ShowTitleScreen();
// What the title screen says, one line each, as a screen reader reads it,
// after a line that names the screen.
std::string TitleScreenText();
