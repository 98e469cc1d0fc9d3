// SPDX-License-Identifier: GPL-2.0-or-later
// The mouse driver's feeding side: the pointer and buttons as backends, the
// script driver, touch and the tests report them. Never for the courseware,
// which reads the mouse through platform/mouse_driver.h.
#pragma once

#include <cstdint>

#include "platform/mouse_driver.h"

namespace platform {

// Backend side: the pointer as the user moves it, in screen pixels (clamped by
// the driver to its ranges), and the buttons (bit 0 left, 1 right, 2 middle) as
// presses and releases, or as a whole mask whose changes are taken as such.
// `clicks` is the machine's count of a press made quickly after one before at
// the same place, within its double-click time (2 for a double click's second).
void MousePointerMoved(int x, int y);
void MouseButtonPressed(int bit, int clicks = 1);
void MouseButtonReleased(int bit);
void MouseButtonsChanged(int mask);
// A touch tap where the pointer is: a press of the left button, already
// released. ForgetTapPress drops one still waiting (spent as a keystroke).
void MouseTapped();
void ForgetTapPress();

// For a backend whose machine does not count clicks: presses this soon after
// the one before, this close to it, are its second (third, ...) click.
constexpr uint32_t kDoubleClickMs = 500;
constexpr int kDoubleClickSlopPixels = 4;
class ClickCounter {
 public:
  // The count of the press at (x, y) at ms: 1, or one more than the last one's.
  int Press(int x, int y, uint32_t ms);

 private:
  int count_ = 0, x_ = 0, y_ = 0;
  uint32_t ms_ = 0;
};

}  // namespace platform
