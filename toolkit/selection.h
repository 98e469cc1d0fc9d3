// SPDX-License-Identifier: GPL-2.0-or-later
// What the menu widget, the navigation bar and the control panel share in
// their polls: the mouse hit test over a table of rectangles and the steps the
// arrow and page keys make over the entries a key may stop on. Tables are
// indexed from 1, as the widgets' own tables are.
#pragma once

#include <cstdint>

#include "toolkit/menu.h"

// Inside the rectangle, not on its edge.
bool StrictlyInside(const MenuRect& r, int x, int y);

// With a mouse present and exactly the left or the right button down, presses
// every entry 1..count that `live` accepts and whose rectangle holds the
// pointer; answers the last one pressed, or 0. No release is awaited: a held
// button presses again at every poll.
int16_t PressEntriesUnderPointer(const MenuRect* rects, int count, bool (*live)(int),
                                 void (*press)(int16_t));

// The entry `step` (+1 or -1) away from `from` that `stop` accepts, going
// round 1..count; 0 when no entry is accepted.
int16_t StepEntry(int from, int step, int count, bool (*stop)(int));

// The first entry `stop` accepts going from `first` by `step` without going
// round (PgUp: from 1 up, PgDn: from count down); 0 when none is.
int16_t FirstEntryFrom(int first, int step, int count, bool (*stop)(int));

// What ended a wait for a key or a click: a keystroke (an extended key as its
// scan code), or a new press of the left or the right button alone, where it was.
struct KeyOrClick {
  bool click = false;
  int x = 0, y = 0, buttons = 0;
  unsigned char code = 0;
  bool extended = false;
  bool IsKey(unsigned char plain) const { return !click && !extended && code == plain; }
};
// Waits, paced, for the next keystroke or press. A button already down when it
// starts counts only once pressed anew; the press is returned while the button
// is still down (WaitForButtonsUp, where the press must not be read again).
KeyOrClick NextKeyOrClick();
