// SPDX-License-Identifier: GPL-2.0-or-later
// The mouse driver: a hide counter that starts hidden after reset, a position
// clamped to the ranges set, the buttons with the press rule, the queue of
// presses and the held button's repeat. In scripted runs every call goes to
// the mouse log, and so does every press taken and every repeat.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "platform/machine.h"
#include "platform/mouse_feed.h"
#include "platform/touch.h"
#include "platform/trace.h"

namespace platform {
namespace {

MouseState& State() { return Machine().mouse; }

void Log(const std::string& line) { TraceLine(Traces().mouse, line); }

// To the range set, then to the screen: a range reaching past the screen's edge
// must still leave the pointer on it.
int ClampTo(int v, int range_min, int range_max, int screen_size) {
  return std::clamp(std::clamp(v, range_min, range_max), 0, screen_size - 1);
}

void Clamp() {
  MouseState& m = State();
  m.x = ClampTo(m.x, m.x_min, m.x_max, kScreenWidth);
  m.y = ClampTo(m.y, m.y_min, m.y_max, kScreenHeight);
}

void ConfineToRanges() {
  const MouseState& m = State();
  ActiveBackend().ConfinePointer(std::max(m.x_min, 0), std::max(m.y_min, 0),
                                 std::min(m.x_max, kScreenWidth - 1),
                                 std::min(m.y_max, kScreenHeight - 1));
}

bool InsideRanges(int x, int y) {
  const MouseState& m = State();
  return x >= m.x_min && x <= m.x_max && y >= m.y_min && y <= m.y_max;
}

bool Queue(const MousePress& press) {
  MouseState& m = State();
  if (m.presses_waiting >= kPressQueueLength) return false;
  m.presses[static_cast<size_t>(m.presses_waiting++)] = press;
  return true;
}

MousePress PressHere(int buttons, bool tap) {
  const MouseState& m = State();
  return {m.arrow_x, m.arrow_y, buttons, ActiveBackend().NowMs(), tap};
}

}  // namespace

void MousePointerMoved(int x, int y) {
  MouseState& m = State();
  m.arrow_x = std::clamp(x, 0, kScreenWidth - 1);
  m.arrow_y = std::clamp(y, 0, kScreenHeight - 1);
  m.x = x;
  m.y = y;
  Clamp();
}

// The press is of every button down but those ignored: a click of both at
// once, or of one while the other is held, is no click of either.
void MouseButtonPressed(int bit, int clicks) {
  MouseState& m = State();
  bit &= 7;
  if (bit == 0) return;
  m.buttons |= bit;
  // A double click's further click on the screen its first click started.
  const bool after_screen_change = clicks > 1 && m.screen_since_press;
  m.screen_since_press = false;
  const MousePress press = PressHere(m.buttons & ~(m.ignored & ~bit), false);
  if (!after_screen_change && InsideRanges(press.x, press.y) && Queue(press)) {
    m.unseen |= bit;
    m.ignored &= ~bit;  // a new press, begun here
  } else {
    m.ignored |= bit;  // acts nowhere until released
  }
}

void MouseButtonReleased(int bit) {
  MouseState& m = State();
  bit &= 7;
  m.buttons &= ~bit;
  m.ignored &= ~bit;
  m.repeating &= ~bit;
}

void MouseTapped() {
  const MousePress press = PressHere(1, true);
  State().screen_since_press = false;
  if (InsideRanges(press.x, press.y)) Queue(press);
}

void ForgetTapPress() {
  MouseState& m = State();
  auto end = m.presses.begin() + m.presses_waiting;
  auto kept = std::remove_if(m.presses.begin(), end, [](const MousePress& p) { return p.tap; });
  m.presses_waiting = static_cast<int>(kept - m.presses.begin());
}

void MouseButtonsChanged(int mask) {
  mask &= 7;
  const int held = State().buttons;
  const int pressed = mask & ~held, released = held & ~mask;
  if (released != 0) MouseButtonReleased(released);
  if (pressed != 0) MouseButtonPressed(pressed);
}

void MouseScreenStarts() {
  ActiveBackend().CatchUpInput();
  MouseState& m = State();
  m.ignored = m.buttons;
  m.unseen = 0;
  m.presses_waiting = 0;
  m.repeating = 0;
  m.screen_since_press = true;
  ForgetTap();
}

int ClickCounter::Press(int x, int y, uint32_t ms) {
  const bool again = count_ > 0 && ms - ms_ <= kDoubleClickMs &&
                     std::abs(x - x_) <= kDoubleClickSlopPixels &&
                     std::abs(y - y_) <= kDoubleClickSlopPixels;
  count_ = again ? count_ + 1 : 1;
  x_ = x;
  y_ = y;
  ms_ = ms;
  return count_;
}

const MouseState& Mouse() { return State(); }
bool MouseCursorVisible() { return State().installed && State().hide_counter == 0; }

}  // namespace platform

using platform::MouseState;
using platform::State;

// A driver that answers starts over: hidden, centred, the whole screen; the
// buttons and what the press rule knows of them stay as they are.
bool MouseDriverReset(int& buttons) {
  bool answers = platform::ActiveBackend().MouseResetAnswers();
  platform::Log(std::string("reset -> ") + (answers ? "1" : "0"));
  buttons = 0;
  if (!answers) return false;
  const MouseState held = State();
  State() = MouseState{};
  State().installed = true;
  State().buttons = held.buttons;
  State().unseen = held.unseen;
  State().ignored = held.ignored;
  State().presses = held.presses;
  State().presses_waiting = held.presses_waiting;
  State().screen_since_press = held.screen_since_press;
  platform::ConfineToRanges();
  buttons = 3;
  return true;
}

void MouseDriverShow() {
  platform::Log("show");
  if (State().hide_counter < 0) ++State().hide_counter;
}

void MouseDriverHide() {
  platform::Log("hide");
  --State().hide_counter;
}

void MouseDriverStatus(int& x, int& y, int& buttons) {
  platform::ActiveBackend().BeforeMouseStatus();
  MouseState& m = State();
  x = m.x;
  y = m.y;
  // A tap is a press and release of its own, begun at this very poll.
  buttons = ((m.buttons | m.unseen) & ~m.ignored) | platform::TakeTapButtons();
  m.unseen = 0;
  platform::Log("status -> " + std::to_string(x) + " " + std::to_string(y) + " " +
                std::to_string(buttons));
}

bool MouseDriverTakePress(platform::MousePress& press) {
  platform::ActiveBackend().BeforeMouseStatus();
  MouseState& m = State();
  if (m.presses_waiting == 0) return false;
  press = m.presses[0];
  std::copy(m.presses.begin() + 1, m.presses.begin() + m.presses_waiting, m.presses.begin());
  --m.presses_waiting;
  if (press.tap) platform::ForgetTap();  // taken as a click, it is no keystroke
  // Only the latest press of a button still down goes on to repeat.
  bool later = false;
  for (int i = 0; i < m.presses_waiting; ++i)
    later |= (m.presses[static_cast<size_t>(i)].buttons & press.buttons) != 0;
  m.repeating = !press.tap && !later ? (press.buttons & m.buttons & ~m.ignored) : 0;
  m.next_repeat_ms = press.ms + platform::kRepeatDelayMs;
  platform::Log("press -> " + std::to_string(press.x) + " " + std::to_string(press.y) + " " +
                std::to_string(press.buttons));
  return true;
}

bool MouseDriverPressHeld() {
  platform::ActiveBackend().BeforeMouseStatus();
  return State().repeating != 0 && State().presses_waiting == 0;
}

bool MouseDriverRepeatDue() {
  if (!MouseDriverPressHeld()) return false;
  MouseState& m = State();
  const uint32_t now = platform::ActiveBackend().NowMs();
  if (static_cast<int32_t>(now - m.next_repeat_ms) < 0) return false;
  m.next_repeat_ms += platform::kRepeatIntervalMs;
  if (static_cast<int32_t>(now - m.next_repeat_ms) >= 0) {
    m.next_repeat_ms = now + platform::kRepeatIntervalMs;
  }
  platform::Log("repeat -> " + std::to_string(m.x) + " " + std::to_string(m.y) + " " +
                std::to_string(m.repeating));
  return true;
}

void MouseDriverSetPosition(int x, int y) {
  platform::Log("setpos " + std::to_string(x) + " " + std::to_string(y));
  State().x = x;
  State().y = y;
  platform::Clamp();
  State().arrow_x = State().x;
  State().arrow_y = State().y;
  platform::ActiveBackend().WarpPointer(State().x, State().y);
}

void MouseDriverSetHorizontalRange(int min, int max) {
  platform::Log("hrange " + std::to_string(min) + " " + std::to_string(max));
  State().x_min = std::min(min, max);
  State().x_max = std::max(min, max);
  platform::Clamp();
  platform::ConfineToRanges();
}

void MouseDriverSetVerticalRange(int min, int max) {
  platform::Log("vrange " + std::to_string(min) + " " + std::to_string(max));
  State().y_min = std::min(min, max);
  State().y_max = std::max(min, max);
  platform::Clamp();
  platform::ConfineToRanges();
}
