// The mouse driver with its classic interrupt interface: functions 0 reset,
// 1 show, 2 hide, 3 status, 4 set position, 7 horizontal and 8 vertical range.
// The cursor is hidden after reset; every hide needs a show.
#pragma once

#include "platform/framebuffer.h"

bool MouseDriverReset(int& buttons);
void MouseDriverShow();
void MouseDriverHide();
void MouseDriverStatus(int& x, int& y, int& buttons);
void MouseDriverSetPosition(int x, int y);
void MouseDriverSetHorizontalRange(int min, int max);
void MouseDriverSetVerticalRange(int min, int max);

namespace platform {
// Backend side: the pointer as the user moves it, in screen pixels (clamped by
// the driver to its ranges), and the button mask (bit 0 left, 1 right, 2 middle).
void MousePointerMoved(int x, int y);
void MouseButtonsChanged(int mask);

// As a fresh process has it: no driver, hidden, centred, the whole screen.
struct MouseState {
  bool installed = false;  // a reset has answered
  int hide_counter = -1;   // 0 = visible, negative = hidden
  int x = kScreenWidth / 2, y = kScreenHeight / 2, buttons = 0;
  int x_min = 0, x_max = kScreenWidth - 1, y_min = 0, y_max = kScreenHeight - 1;
  bool operator==(const MouseState&) const = default;
};
const MouseState& Mouse();
bool MouseCursorVisible();
}  // namespace platform
