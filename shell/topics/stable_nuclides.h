// SPDX-License-Identifier: GPL-2.0-or-later
// The stable nuclides: every nucleus in which no decay has been seen, by its
// proton number Z and neutron number N, for the chart of the valley of
// stability. Data, no drawing.
#pragma once

#include <vector>

struct Nuclide {
  int Z, N;
};
// In order of Z, then N.
const std::vector<Nuclide>& StableNuclides();
