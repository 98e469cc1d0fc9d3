// SPDX-License-Identifier: GPL-2.0-or-later
// Touch gestures and the tap that a screen waiting for a key reads as Space.
// The tap waits in one flag between the backend (or script) that made it and
// the mouse status call or keyboard test that takes it.
#include "platform/touch.h"

#include <cstdlib>

#include "platform/key_codes.h"
#include "platform/keyboard_feed.h"
#include "platform/machine.h"
#include "platform/mouse_feed.h"

namespace platform {
namespace {

bool& TapWaiting() { return Machine().tap_waiting; }

}  // namespace

void TouchTap(int x, int y) {
  MousePointerMoved(x, y);
  MouseTapped();
  TapWaiting() = true;
}

void TouchLongPress(int x, int y) {
  MousePointerMoved(x, y);
  PushExtendedKey(keys::kF1);
}

int TakeTapButtons() {
  if (!TapWaiting()) return 0;
  TapWaiting() = false;
  return 1;
}

bool TapBecomesKeystroke() {
  if (!TapWaiting()) return false;
  TapWaiting() = false;
  ForgetTapPress();
  PushKey(keys::kSpace);
  return true;
}

void ForgetTap() { TapWaiting() = false; }

void TouchGesture::Down(int x, int y, double now_ms) {
  if (state_ != State::Idle) return;  // a second finger: the first one leads
  state_ = State::Resting;
  start_x_ = x;
  start_y_ = y;
  start_ms_ = now_ms;
}

void TouchGesture::Move(int x, int y, double now_ms) {
  Tick(now_ms);
  if (state_ == State::Resting &&
      (std::abs(x - start_x_) > kTapSlopPixels || std::abs(y - start_y_) > kTapSlopPixels)) {
    state_ = State::Dragging;
  }
  if (state_ == State::Dragging) MousePointerMoved(x, y);
}

void TouchGesture::Up(int x, int y, double now_ms) {
  Move(x, y, now_ms);
  if (state_ == State::Resting) TouchTap(start_x_, start_y_);
  state_ = State::Idle;
}

void TouchGesture::Tick(double now_ms) {
  if (state_ != State::Resting || now_ms - start_ms_ < kLongPressMs) return;
  state_ = State::LongPressed;  // the finger's release then does nothing more
  TouchLongPress(start_x_, start_y_);
}

double TouchGesture::MsToLongPress(double now_ms) const {
  if (state_ != State::Resting) return -1;
  return start_ms_ + kLongPressMs - now_ms;
}

}  // namespace platform
