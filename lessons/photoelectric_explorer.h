// SPDX-License-Identifier: GPL-2.0-or-later
// The photoelectric effect explorer: the student picks the metal, the light's
// wavelength and its intensity, and watches photons free electrons (or not).
#pragma once

#include <cstdint>

// Runs until Quit or Esc; the panel's answers go into `choice`, the choice
// variable of the menu that opened the page.
void RunPhotoelectricExplorer(int16_t& choice);
