// The mouse driver with its classic interrupt interface: functions 0 reset,
// 1 show, 2 hide, 3 status, 4 set position, 7 horizontal and 8 vertical range.
// The cursor is hidden after reset; every hide needs a show.
#pragma once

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

struct MouseState {
  bool installed;  // a reset has answered
  int hide_counter;  // 0 = visible, negative = hidden
  int x, y, buttons;
  int x_min, x_max, y_min, y_max;
};
const MouseState& Mouse();
bool MouseCursorVisible();
}  // namespace platform
