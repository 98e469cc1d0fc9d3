// SPDX-License-Identifier: GPL-2.0-or-later
// The quark and gluon animation of the meson page; returns the navigation bar
// button that ended it.
#pragma once

#include <cstdint>

int16_t AnimateQuarksAndGluons();
