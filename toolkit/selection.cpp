// SPDX-License-Identifier: GPL-2.0-or-later
// The shared hit test and selection steps of the menu, bar and panel polls.
// Relies on the session's mouse wrappers (toolkit/session.h).
#include "toolkit/selection.h"

#include "platform/keyboard.h"
#include "platform/pacing.h"
#include "toolkit/session.h"

bool StrictlyInside(const MenuRect& r, int x, int y) {
  return r.Left < x && x < r.Right && r.Top < y && y < r.Bottom;
}

int16_t PressEntriesUnderPointer(const MenuRect* rects, int count, bool (*live)(int),
                                 void (*press)(int16_t)) {
  int16_t result = 0;
  if (!MousePresent) return result;
  int x = 0, y = 0, buttons = 0;
  MouseStatus(x, y, buttons);
  if (buttons != 1 && buttons != 2) return result;
  // The scan goes on after a hit, so where rectangles overlap each live one is pressed and the
  // highest index is answered.
  for (int i = 1; i <= count; ++i) {
    if (live(i) && StrictlyInside(rects[i], x, y)) {
      result = static_cast<int16_t>(i);
      press(result);
    }
  }
  return result;
}

int16_t StepEntry(int from, int step, int count, bool (*stop)(int)) {
  int entry = from;
  // Starting within 1..count, the last try lands on from itself, so a lone accepted entry is
  // answered again instead of 0.
  for (int tries = 0; tries < count; ++tries) {
    entry += step;
    // With count 8, +1 from 8 gives 9 and becomes 1; -1 from 1 gives 0 and becomes 8.
    if (entry < 1) entry = count;
    if (entry > count) entry = 1;
    if (stop(entry)) return static_cast<int16_t>(entry);
  }
  return 0;
}

KeyOrClick NextKeyOrClick() {
  PointerState was = ReadPointer();
  for (;;) {
    const PointerState now = ReadPointer();
    if (now.buttons != was.buttons && (now.buttons == 1 || now.buttons == 2)) {
      return {true, now.x, now.y, now.buttons};
    }
    // Recording a release here is what lets a button held from the start count when pressed again.
    was = now;
    if (KeyPressed()) {
      KeyOrClick key;
      key.code = static_cast<unsigned char>(ReadKey());
      // An extended key arrives as 0, then its scan code; left unread, that code would pass for a
      // plain key next time.
      if (key.code == 0) {
        key.code = static_cast<unsigned char>(ReadKey());
        key.extended = true;
      }
      return key;
    }
    PaceFrame(PaceKind::TopicAnimation);
  }
}

int16_t FirstEntryFrom(int first, int step, int count, bool (*stop)(int)) {
  for (int entry = first; entry >= 1 && entry <= count; entry += step) {
    if (stop(entry)) return static_cast<int16_t>(entry);
  }
  return 0;
}
