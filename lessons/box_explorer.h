// SPDX-License-Identifier: GPL-2.0-or-later
// The particle in a box explorer: the student steps the state n and the box's
// width, and sees psi, |psi|^2 or a sloshing mix of two states, with the levels.
#pragma once

#include <cstdint>

// Runs until Quit or Esc; the panel's answers go into `choice`, the choice
// variable of the menu that opened the page.
void RunBoxExplorer(int16_t& choice);
