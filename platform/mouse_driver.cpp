// SPDX-License-Identifier: GPL-2.0-or-later
// The mouse driver: a hide counter that starts hidden after reset, a position
// clamped to the ranges set, and the buttons with the press rule. In scripted
// runs every call goes to the mouse log.
#include <algorithm>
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

}  // namespace

void MousePointerMoved(int x, int y) {
  State().x = x;
  State().y = y;
  Clamp();
}

void MouseButtonPressed(int bit) {
  MouseState& m = State();
  bit &= 7;
  m.buttons |= bit;
  m.unseen |= bit;
  m.ignored &= ~bit;  // a new press, begun here
}

void MouseButtonReleased(int bit) {
  MouseState& m = State();
  bit &= 7;
  m.buttons &= ~bit;
  m.ignored &= ~bit;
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
  State().ignored = State().buttons;
  State().unseen = 0;
  ForgetTap();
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

void MouseDriverSetPosition(int x, int y) {
  platform::Log("setpos " + std::to_string(x) + " " + std::to_string(y));
  State().x = x;
  State().y = y;
  platform::Clamp();
  platform::ActiveBackend().WarpPointer(State().x, State().y);
}

void MouseDriverSetHorizontalRange(int min, int max) {
  platform::Log("hrange " + std::to_string(min) + " " + std::to_string(max));
  State().x_min = std::min(min, max);
  State().x_max = std::max(min, max);
  platform::Clamp();
}

void MouseDriverSetVerticalRange(int min, int max) {
  platform::Log("vrange " + std::to_string(min) + " " + std::to_string(max));
  State().y_min = std::min(min, max);
  State().y_max = std::max(min, max);
  platform::Clamp();
}
