// SPDX-License-Identifier: GPL-2.0-or-later
// The particle in a box experiment: any two states n and m from 1 to 6 mixed
// with a chosen weight, |psi|^2 moving at its period (slowed down) with the
// mean position marked and its trace over time; and measuring the position:
// detections drawn at random one by one that build up a histogram beside
// |psi|^2 and the classical flat distribution. Opened from the box explorer
// with its width.
#pragma once

#include <cstdint>

void RunBoxLab(int16_t& choice, int width_tenths);
