// The mouse driver with its classic interrupt interface: functions 0 reset,
// 1 show, 2 hide, 3 status, 4 set position, 7 horizontal and 8 vertical range.
// The cursor is hidden after reset; every hide needs a show. Buttons follow the
// press rule: a press counts on the screen where it began.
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
// the driver to its ranges), and the buttons (bit 0 left, 1 right, 2 middle) as
// presses and releases, or as a whole mask whose changes are taken as such.
void MousePointerMoved(int x, int y);
void MouseButtonPressed(int bit);
void MouseButtonReleased(int bit);
void MouseButtonsChanged(int mask);

// A screen starts waiting (a menu, navigation bar or control panel drawn, a
// topic page, help box or the title screen shown): a button already down is
// not reported until it has been released, and a click that came and went
// unseen is forgotten, so a press never acts on a screen it did not begin on.
// Within one screen a held button is reported down on every status call.
void MouseScreenStarts();

struct MouseState {
  bool installed;    // a reset has answered
  int hide_counter;  // 0 = visible, negative = hidden
  int x, y;
  int buttons;  // the buttons held down now
  int x_min, x_max, y_min, y_max;
  int unseen;   // pressed since the last status call: reported once, even if released
  int ignored;  // down since a screen started waiting: not reported until released
};
const MouseState& Mouse();
bool MouseCursorVisible();
}  // namespace platform
