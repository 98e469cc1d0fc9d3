// SPDX-License-Identifier: GPL-2.0-or-later
// The shared hit test and selection steps of the menu, bar and panel polls.
// Relies on the session's mouse wrappers (toolkit/session.h).
#include "toolkit/selection.h"

#include "platform/keyboard.h"
#include "platform/pacing.h"
#include "toolkit/session.h"
#include "toolkit/start_values.h"

namespace {

// The entry the last click pressed, in the table it was found in, while it may repeat.
struct HeldEntry {
  const MenuRect* rects = nullptr;
  int entry = 0;
};
HeldEntry Held;
// The last poll's click that hit no entry.
struct MissedClick {
  bool waiting = false;
  PointerState click;
};
MissedClick Missed;
const StartValues kSelectionStart(Held, Missed);

int16_t EntryAt(const MenuRect* rects, int count, bool (*live)(int), int x, int y) {
  for (int i = 1; i <= count; ++i) {
    if (live(i) && StrictlyInside(rects[i], x, y)) return static_cast<int16_t>(i);
  }
  return 0;
}

// The held entry again, when its repeat is due and the pointer is still on it.
bool HeldEntryRepeats(const MenuRect* rects, bool (*live)(int)) {
  if (Held.rects != rects || Held.entry == 0 || !live(Held.entry)) return false;
  const PointerState now = ReadPointer();
  return StrictlyInside(rects[Held.entry], now.x, now.y) && ClickRepeatDue();
}

}  // namespace

bool StrictlyInside(const MenuRect& r, int x, int y) {
  return r.Left < x && x < r.Right && r.Top < y && y < r.Bottom;
}

bool NeverRepeats(int) { return false; }

int16_t PressEntriesUnderPointer(const MenuRect* rects, int count, bool (*live)(int),
                                 void (*press)(int16_t), bool (*repeats)(int)) {
  Missed = {};
  if (!MousePresent) return 0;
  PointerState click;
  if (!TakePress(click)) {
    if (!HeldEntryRepeats(rects, live)) return 0;
    press(static_cast<int16_t>(Held.entry));
    return static_cast<int16_t>(Held.entry);
  }
  Held = {};
  if (click.buttons != 1 && click.buttons != 2) return 0;
  const int16_t hit = EntryAt(rects, count, live, click.x, click.y);
  Held = hit != 0 && repeats(hit) ? HeldEntry{rects, hit} : HeldEntry{};
  if (hit != 0)
    press(hit);
  else
    Missed = {true, click};
  return hit;
}

bool TakeMissedClick(PointerState& click) {
  if (!Missed.waiting) return false;
  click = Missed.click;
  Missed = {};
  return true;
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
  for (;;) {
    PointerState click;
    if (TakeClick(click)) return {true, click.x, click.y, click.buttons};
    if (KeyPressed()) {
      KeyOrClick key;
      key.code = static_cast<unsigned char>(ReadKey());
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
