// SPDX-License-Identifier: GPL-2.0-or-later
// The electron cloud renderer: the probability density of a hydrogen state
// shaded column by column, and the n, l, m readout.
#pragma once

#include <cstdint>

extern int16_t CloudSweepEnd;  // the column at which the last sweep ended

void DrawElectronCloud(int16_t n, int16_t l, int16_t m);
void DrawQuantumNumbers(int16_t n, int16_t l, int16_t m);
