// SPDX-License-Identifier: GPL-2.0-or-later
// The mouse driver's feeding side: the pointer and buttons as backends, the
// script driver, touch and the tests report them. Never for the courseware,
// which reads the mouse through platform/mouse_driver.h.
#pragma once

#include "platform/mouse_driver.h"

namespace platform {

// Backend side: the pointer as the user moves it, in screen pixels (clamped by
// the driver to its ranges), and the buttons (bit 0 left, 1 right, 2 middle) as
// presses and releases, or as a whole mask whose changes are taken as such.
void MousePointerMoved(int x, int y);
void MouseButtonPressed(int bit);
void MouseButtonReleased(int bit);
void MouseButtonsChanged(int mask);

}  // namespace platform
