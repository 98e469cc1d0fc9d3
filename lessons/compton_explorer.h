// SPDX-License-Identifier: GPL-2.0-or-later
// The Compton scattering explorer: the student steps the scattering angle and
// the incoming wavelength and watches the shift, the energies and the recoil.
#pragma once

#include <cstdint>

// Runs until Quit or Esc; the panel's answers go into `choice`, the choice
// variable of the menu that opened the page.
void RunComptonExplorer(int16_t& choice);
