// SPDX-License-Identifier: GPL-2.0-or-later
// The Compton experiment: X-rays on a carbon target and a detector moved
// round it (by its buttons or dragged), whose spectrum shows the unshifted
// line at lambda beside the shifted one at lambda', as the molybdenum K-alpha
// measurements on graphite showed; the momentum triangle p = p' + p_e drawn
// to scale and the energy budget E = E' + KE. Opened from the Compton
// explorer with its incoming X-ray's wavelength and name.
#pragma once

#include <cstdint>
#include <string_view>

void RunComptonDetector(int16_t& choice, double wavelength_pm, std::string_view name);
