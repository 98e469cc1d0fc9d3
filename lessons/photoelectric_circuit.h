// SPDX-License-Identifier: GPL-2.0-or-later
// The photoelectric experiment: the tube in a circuit with a voltage source
// between cathode and anode (retarding or accelerating) and an ammeter, the
// current against the voltage drawn as it is set, and the student's own
// (frequency, stopping voltage) points kept on a second chart, whose fitted
// line gives h / e from its slope and the work function from its intercept,
// for a metal whose name stays hidden until it is revealed. Opened from the
// photoelectric explorer.
#pragma once

#include <cstdint>

void RunPhotoelectricCircuit(int16_t& choice);
