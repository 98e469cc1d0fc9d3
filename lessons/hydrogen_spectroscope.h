// SPDX-License-Identifier: GPL-2.0-or-later
// The spectroscope: hydrogen's spectra as an instrument shows them. A lamp of
// hot hydrogen gives bright lines (the jumps chosen so far, or every line of
// the levels up to 7); cold hydrogen in front of a lamp with a continuous
// spectrum takes out dark lines, only those that start from the ground
// level, and all the light beyond the Lyman limit, where 13.6 eV and more
// frees the electron. Each series' limit is marked, and an eyepiece shows
// the visible part as the eye sees it. Opened from the hydrogen explorer.
#pragma once

#include <cstdint>
#include <vector>

struct LevelPair {
  int upper, lower;
};

// chosen: the jumps chosen in the explorer; the lines shown in the lamp's
// "chosen lines" view. Clearing them here clears them there.
void RunHydrogenSpectroscope(int16_t& choice, std::vector<LevelPair>& chosen);
