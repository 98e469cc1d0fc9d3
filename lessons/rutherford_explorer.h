// SPDX-License-Identifier: GPL-2.0-or-later
// The Rutherford scattering explorer of the SCATTERING ANGLE page: the student
// sets the impact parameter, the alpha's energy and the target nucleus, and
// each setting fires a shot whose Coulomb path, deflection and closest
// approach are shown, with the angle-against-b curve.
#pragma once

#include <cstdint>

// Runs the explorer until Quit or Esc; choice is the opening menu's choice
// variable, which keeps the panel's last answer.
void RunRutherfordExplorer(int16_t& choice);
