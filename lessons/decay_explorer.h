// SPDX-License-Identifier: GPL-2.0-or-later
// The radioactive decay explorer of the DECAY RATE EQUATIONS page: 400 nuclei
// that decay at random with the chosen half-life, started, paused and reset
// by the student, with the count plotted live against the exponential law.
#pragma once

#include <cstdint>

// Runs the explorer until Quit or Esc; choice is the opening menu's choice
// variable, which keeps the panel's last answer.
void RunDecayExplorer(int16_t& choice);
