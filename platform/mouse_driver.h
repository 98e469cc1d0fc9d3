// SPDX-License-Identifier: GPL-2.0-or-later
// The mouse driver with its classic interrupt interface: functions 0 reset,
// 1 show, 2 hide, 3 status, 4 set position, 7 horizontal and 8 vertical range.
// The cursor is hidden after reset; every hide needs a show. Buttons follow the
// press rule: a press counts on the screen where it began. The program's side;
// what the backends feed in is in platform/mouse_feed.h.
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
// A screen starts waiting (a menu, navigation bar or control panel drawn, a
// topic page, help box or the title screen shown): a button already down is
// not reported until it has been released, and a click that came and went
// unseen is forgotten, so a press never acts on a screen it did not begin on.
// Within one screen a held button is reported down on every status call.
void MouseScreenStarts();

// As a fresh process has it: no driver, hidden, centred, the whole screen.
struct MouseState {
  bool installed = false;  // a reset has answered
  int hide_counter = -1;   // 0 = visible, negative = hidden
  int x = kScreenWidth / 2, y = kScreenHeight / 2;
  int buttons = 0;  // the buttons held down now
  int x_min = 0, x_max = kScreenWidth - 1, y_min = 0, y_max = kScreenHeight - 1;
  int unseen = 0;   // pressed since the last status call: reported once, even if released
  int ignored = 0;  // down since a screen started waiting: not reported until released
  bool operator==(const MouseState&) const = default;
};
const MouseState& Mouse();
bool MouseCursorVisible();
}  // namespace platform
