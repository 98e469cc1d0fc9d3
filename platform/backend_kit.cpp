// SPDX-License-Identifier: GPL-2.0-or-later
// The backends' shared glue.
#include "platform/backend_kit.h"

#include "platform/framebuffer.h"
#include "platform/keyboard_feed.h"
#include "platform/machine.h"
#include "platform/mouse_driver.h"

namespace platform {

// Passes key actions to the keyboard buffer, narrows several fingers to one gesture, and tells a
// backend whether it may wait or has something to present. The finger and idle classes carry state
// between calls; the cursor and picture checks read the shared mouse and screen.
bool FeedKey(const KeyAction& action) {
  switch (action.kind) {
    case KeyAction::Code:
      PushKey(action.value);
      return true;
    case KeyAction::Extended:
      PushExtendedKey(action.value);
      return true;
    default:
      return false;
  }
}

void LeadingFinger::Down(long long id, int x, int y, double now_ms) {
  if (gesture_.FingerDown()) return;  // another finger leads
  // Kept after the finger lifts; Leads also requires a finger down, so an old id alone matches
  // nothing.
  id_ = id;
  gesture_.Down(x, y, now_ms);
}

void LeadingFinger::Move(long long id, int x, int y, double now_ms) {
  if (Leads(id)) gesture_.Move(x, y, now_ms);
}

void LeadingFinger::Up(long long id, int x, int y, double now_ms) {
  if (Leads(id)) gesture_.Up(x, y, now_ms);
}

void LeadingFinger::Cancel(long long id) {
  if (Leads(id)) gesture_.Cancel();
}

// Each look resets what the next compares with: from a new object, versions 5, 5, 6, 6 without
// input give runs 0, 1, 0, 1.
bool IdleQuiet::Take(uint64_t screen_version) {
  const bool quiet = !activity_ && screen_version == version_;
  activity_ = false;
  version_ = screen_version;
  run_ = quiet ? run_ + 1 : 0;
  return quiet;
}

CursorSpot CursorOfMouse(bool drawn) {
  const MouseState& mouse = Mouse();
  if (!drawn || !MouseCursorVisible()) return {};
  return {true, mouse.arrow_x, mouse.arrow_y};
}

// Leaves the changed region marked, so clearing it is up to the caller.
bool PictureChanged(const CursorSpot& shown, const CursorSpot& now) {
  return !Screen().changed.Empty() || CursorMoved(shown, now);
}

}  // namespace platform
