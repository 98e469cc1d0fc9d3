// SPDX-License-Identifier: GPL-2.0-or-later
// The meson structure page with its running quark and gluon animation. The
// bar's results are kept in the choice variable of the menu that opens it.
#pragma once

#include <cstdint>

void ShowMesonStructure(int16_t& choice);
