// SPDX-License-Identifier: GPL-2.0-or-later
// The mouse driver with its classic interrupt interface: functions 0 reset,
// 1 show, 2 hide, 3 status, 4 set position, 7 horizontal and 8 vertical range.
// The cursor is hidden after reset; every hide needs a show. Buttons follow the
// press rule: a press counts on the screen where it began. Beside the status,
// the driver keeps each press as it happened, with its place and time, in a
// short queue (as the keyboard keeps its keystrokes), and times the repeat of
// a button held down after its press, as a keyboard repeats a held key. The
// program's side; what the backends feed in is in platform/mouse_feed.h.
#pragma once

#include <array>
#include <cstdint>

#include "platform/framebuffer.h"

bool MouseDriverReset(int& buttons);
void MouseDriverShow();
void MouseDriverHide();
void MouseDriverStatus(int& x, int& y, int& buttons);
void MouseDriverSetPosition(int x, int y);
void MouseDriverSetHorizontalRange(int min, int max);
void MouseDriverSetVerticalRange(int min, int max);

namespace platform {
// One press: the buttons down as it went down (bit 0 left, 1 right, 2 middle;
// a click of one button alone has just its bit), the pointer where it went
// down and the backend's clock then.
struct MousePress {
  int x = 0, y = 0, buttons = 0;
  uint32_t ms = 0;
  bool tap = false;  // a touch tap: pressed and released at once
  bool operator==(const MousePress&) const = default;
};

// A held button acts again this long after its press, and then at this pace.
constexpr uint32_t kRepeatDelayMs = 450;
constexpr uint32_t kRepeatIntervalMs = 100;
constexpr int kPressQueueLength = 8;

}  // namespace platform

// Takes the oldest press still waiting: false when there is none. A press begun
// on an earlier screen, outside the pointer's ranges, or as a further click of a
// double click whose first click started the screen now waiting is never
// there; a full queue drops new presses. The press taken is the one whose
// button may then repeat.
bool MouseDriverTakePress(platform::MousePress& press);
// True once each time the press taken last is due to act again: its button is
// still down, no press came after it, and kRepeatDelayMs have passed since it
// (then every kRepeatIntervalMs, never in a burst after a busy spell).
bool MouseDriverRepeatDue();
// True while the button of the press taken last is still down and no press has
// come after it: a drag that press began goes on.
bool MouseDriverPressHeld();

namespace platform {
// A screen starts waiting (a menu, navigation bar or control panel drawn, a
// topic page, help box or the title screen shown): a button already down is
// not reported until it has been released, and a click that came and went
// unseen is forgotten, so a press never acts on a screen it did not begin on.
// Within one screen a held button is reported down on every status call. The
// presses waiting are dropped and no held button repeats.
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
  // Where the user's pointer is on the screen, outside the ranges too: the
  // arrow is drawn there, so it never stands where the pointer is not.
  int arrow_x = kScreenWidth / 2, arrow_y = kScreenHeight / 2;
  std::array<MousePress, kPressQueueLength> presses{};  // oldest first
  int presses_waiting = 0;
  bool screen_since_press = false;  // a screen started waiting since the latest press
  int repeating = 0;                // the button of the press taken last, while it is down
  uint32_t next_repeat_ms = 0;
  bool operator==(const MouseState&) const = default;
};
const MouseState& Mouse();
bool MouseCursorVisible();
}  // namespace platform
