// SPDX-License-Identifier: GPL-2.0-or-later
// What the menu widget, the navigation bar and the control panel share in
// their polls: the mouse hit test over a table of rectangles and the steps the
// arrow and page keys make over the entries a key may stop on. Tables are
// indexed from 1, as the widgets' own tables are.
#pragma once

#include <cstdint>

#include "toolkit/menu.h"
#include "toolkit/session.h"

// Inside the rectangle, not on its edge.
bool StrictlyInside(const MenuRect& r, int x, int y);

// Acts on the next click of the left or the right button where it was made:
// presses the entry 1..count that `live` accepts and whose rectangle held the
// pointer then, and answers it (0 when the click hit none, or none waits). An
// entry that `repeats` accepts is pressed again while the button stays down on
// it, first kRepeatDelayMs after the click and then every kRepeatIntervalMs
// (platform/mouse_driver.h); any other acts once however long it is held.
// Moving with the button down presses nothing else.
int16_t PressEntriesUnderPointer(const MenuRect* rects, int count, bool (*live)(int),
                                 void (*press)(int16_t), bool (*repeats)(int));
// For `repeats`: no entry repeats.
bool NeverRepeats(int entry);
// The click the last PressEntriesUnderPointer took that hit none of its entries,
// once, for the screen's own pictures to take: false when that poll took none,
// or its click hit an entry.
bool TakeMissedClick(PointerState& click);

// The entry `step` (+1 or -1) away from `from` that `stop` accepts, going
// round 1..count; 0 when no entry is accepted.
int16_t StepEntry(int from, int step, int count, bool (*stop)(int));

// The first entry `stop` accepts going from `first` by `step` without going
// round (PgUp: from 1 up, PgDn: from count down); 0 when none is.
int16_t FirstEntryFrom(int first, int step, int count, bool (*stop)(int));

// What ended a wait for a key or a click: a keystroke (an extended key as its
// scan code), or a click of the left or the right button, where it was made.
struct KeyOrClick {
  bool click = false;
  int x = 0, y = 0, buttons = 0;
  unsigned char code = 0;
  bool extended = false;
  bool IsKey(unsigned char plain) const { return !click && !extended && code == plain; }
};
// Waits, paced, for the next keystroke or click made on this screen (a button
// held from the screen before counts only once pressed anew). Each click is
// answered once; its button may still be down (WaitForButtonsUp).
KeyOrClick NextKeyOrClick();
