// SPDX-License-Identifier: GPL-2.0-or-later
// Touch input, shared by every backend with a touch screen and by the script
// driver: a tap is a left click at its point (or Space on a screen that looks
// at no mouse), a drag moves the pointer, a long press is F1. Relies on the
// mouse driver and the keyboard buffer.
#pragma once

namespace platform {

// How long a finger rests without moving before it is a long press, and how
// far (in screen pixels) it may wander and still be a tap.
constexpr double kLongPressMs = 600;
constexpr int kTapSlopPixels = 8;

// A finished tap at screen pixel (x, y): the pointer moves there and the next
// mouse status call sees the left button down, once; the driver queues it as a
// left press there, already released (MouseDriverTakePress). A screen that waits
// only for a key makes no status call: at its next keyboard test the tap
// becomes one Space keystroke instead (TapBecomesKeystroke).
void TouchTap(int x, int y);
// A finished long press at (x, y): the pointer moves there and F1 is typed.
void TouchLongPress(int x, int y);

// The mouse driver's side: the buttons a tap adds to this status call.
int TakeTapButtons();
// The keyboard's side, before an idle point: a tap no status call has taken
// becomes Space. True when it did, so the test that is answering sees it.
bool TapBecomesKeystroke();
// Forgets a tap not yet taken (a new program start).
void ForgetTap();

// Raw touches of one finger (the first one down) as a backend receives them,
// told apart as tap, drag and long press. Times in milliseconds on any clock
// that only grows; points in screen pixels.
class TouchGesture {
 public:
  void Down(int x, int y, double now_ms);
  void Move(int x, int y, double now_ms);
  void Up(int x, int y, double now_ms);
  // The finger left without a gesture (the page lost focus, the system took it).
  void Cancel() { state_ = State::Idle; }
  // The clock moved on: a finger resting long enough becomes a long press now.
  void Tick(double now_ms);
  bool FingerDown() const { return state_ != State::Idle; }
  // Milliseconds until Tick would make a long press; negative when none can.
  double MsToLongPress(double now_ms) const;

 private:
  enum class State { Idle, Resting, Dragging, LongPressed };
  State state_ = State::Idle;
  int start_x_ = 0, start_y_ = 0;
  double start_ms_ = 0;
};

}  // namespace platform
