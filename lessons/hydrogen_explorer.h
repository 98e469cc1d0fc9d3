// SPDX-License-Identifier: GPL-2.0-or-later
// The hydrogen transitions explorer of the BOHR'S MODEL OF HYDROGEN page: the
// student picks the upper and lower level and emission or absorption, and sees
// the jump on the level diagram, the photon's energy, wavelength and series,
// and the line on a wavelength axis among the lines chosen before.
#pragma once

#include <cstdint>

// Runs the explorer until Quit or Esc; choice is the opening menu's choice
// variable, which keeps the panel's last answer.
void RunHydrogenExplorer(int16_t& choice);
