// SPDX-License-Identifier: GPL-2.0-or-later
// What every backend with a real machine does alike, written once: a key's
// action fed to the keyboard buffer, the mouse driver's button bits, the first
// finger down leading a touch, telling a quiet idle point from a busy one, and
// whether a present has something new to show (the picture's changes and the
// arrow). The SDL and the web backends keep only their machine's calls.
#pragma once

#include <cstdint>

#include "platform/cursor.h"
#include "platform/touch.h"

namespace platform {

// What a key-down means to the program.
struct KeyAction {
  enum Kind { None, Code, Extended, ToggleFullscreen, Screenshot } kind = None;
  unsigned char value = 0;  // the code, or the scan code of an extended key
  // The machine's own use of the key is stopped (a browser's scrolling, saving
  // the page, moving the focus); keys the program does not use stay the machine's.
  bool take = false;
};
// Puts a Code or an Extended key into the keyboard buffer; true when it did.
// The other kinds are the backend's own to carry out.
bool FeedKey(const KeyAction& action);

// The mouse driver's button bits (MouseButtonPressed, MouseButtonReleased).
inline constexpr int kLeftButtonBit = 1, kRightButtonBit = 2, kMiddleButtonBit = 4;

// The first finger down on a touch screen leads: its touches make the gesture,
// the others' are passed over until it is lifted.
class LeadingFinger {
 public:
  void Down(long long id, int x, int y, double now_ms);
  void Move(long long id, int x, int y, double now_ms);
  void Up(long long id, int x, int y, double now_ms);
  void Cancel(long long id);
  // The page or window lost the finger whatever it was doing.
  void CancelAny() { gesture_.Cancel(); }
  TouchGesture& gesture() { return gesture_; }

 private:
  bool Leads(long long id) const { return gesture_.FingerDown() && id == id_; }
  TouchGesture gesture_;
  long long id_ = 0;
};

// An idle point is quiet when no input came since the last one and the
// picture did not change: the backend may then wait for an event.
class IdleQuiet {
 public:
  void Activity() { activity_ = true; }
  // Takes this idle point's look: true when it is quiet.
  bool Take(uint64_t screen_version);
  // Quiet idle points in a row, this one included.
  int run() const { return run_; }

 private:
  bool activity_ = true;
  uint64_t version_ = 0;
  int run_ = 0;
};

// The arrow as the mouse driver shows it now; hidden where the backend does
// not draw it (a pointer outside the window).
CursorSpot CursorOfMouse(bool drawn = true);
// Something to present: the framebuffer changed, or the arrow did since the
// one last shown.
bool PictureChanged(const CursorSpot& shown, const CursorSpot& now);

}  // namespace platform
