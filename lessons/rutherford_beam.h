// SPDX-License-Identifier: GPL-2.0-or-later
// The scattering experiment: a beam of alphas through a thin foil and a
// detector moved around it, counting the alphas it catches each second at
// each angle, on a logarithmic chart beside Rutherford's 1 / sin⁴(θ/2); or
// through atoms whose charge is spread through them, which turn an alpha
// by a degree or so and never further. Opened from the Rutherford explorer
// with its target (an index into kScatteringTargets) and energy.
#pragma once

#include <cstdint>

void RunRutherfordBeam(int16_t& choice, int target, int mev);
