// The mouse driver: a hide counter that starts hidden after reset, a position
// clamped to the ranges set, and the buttons with the press rule. In scripted
// runs every call goes to the mouse log.
#include "platform/mouse_driver.h"

#include <algorithm>
#include <string>

#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "platform/touch.h"
#include "platform/trace.h"

namespace platform {
namespace {

MouseState state{
    false, -1, kScreenWidth / 2, kScreenHeight / 2, 0, 0, kScreenWidth - 1, 0, kScreenHeight - 1,
    0,     0};

void Log(const std::string& line) { TraceLine(Traces().mouse, line); }

// To the range set, then to the screen: a range reaching past the screen's edge
// must still leave the pointer on it.
int ClampTo(int v, int range_min, int range_max, int screen_size) {
  return std::clamp(std::clamp(v, range_min, range_max), 0, screen_size - 1);
}

void Clamp() {
  state.x = ClampTo(state.x, state.x_min, state.x_max, kScreenWidth);
  state.y = ClampTo(state.y, state.y_min, state.y_max, kScreenHeight);
}

}  // namespace

void MousePointerMoved(int x, int y) {
  state.x = x;
  state.y = y;
  Clamp();
}

void MouseButtonPressed(int bit) {
  bit &= 7;
  state.buttons |= bit;
  state.unseen |= bit;
  state.ignored &= ~bit;  // a new press, begun here
}

void MouseButtonReleased(int bit) {
  bit &= 7;
  state.buttons &= ~bit;
  state.ignored &= ~bit;
}

void MouseButtonsChanged(int mask) {
  mask &= 7;
  const int pressed = mask & ~state.buttons, released = state.buttons & ~mask;
  if (released != 0) MouseButtonReleased(released);
  if (pressed != 0) MouseButtonPressed(pressed);
}

void MouseScreenStarts() {
  ActiveBackend().CatchUpInput();
  state.ignored = state.buttons;
  state.unseen = 0;
  ForgetTap();
}

const MouseState& Mouse() { return state; }
bool MouseCursorVisible() { return state.installed && state.hide_counter == 0; }

}  // namespace platform

using platform::state;

bool MouseDriverReset(int& buttons) {
  bool answers = platform::ActiveBackend().MouseResetAnswers();
  platform::Log(std::string("reset -> ") + (answers ? "1" : "0"));
  buttons = 0;
  if (!answers) return false;
  state.installed = true;
  state.hide_counter = -1;
  state.x_min = 0;
  state.x_max = platform::kScreenWidth - 1;
  state.y_min = 0;
  state.y_max = platform::kScreenHeight - 1;
  state.x = platform::kScreenWidth / 2;
  state.y = platform::kScreenHeight / 2;
  buttons = 3;
  return true;
}

void MouseDriverShow() {
  platform::Log("show");
  if (state.hide_counter < 0) ++state.hide_counter;
}

void MouseDriverHide() {
  platform::Log("hide");
  --state.hide_counter;
}

void MouseDriverStatus(int& x, int& y, int& buttons) {
  platform::ActiveBackend().BeforeMouseStatus();
  x = state.x;
  y = state.y;
  // A tap is a press and release of its own, begun at this very poll.
  buttons = ((state.buttons | state.unseen) & ~state.ignored) | platform::TakeTapButtons();
  state.unseen = 0;
  platform::Log("status -> " + std::to_string(x) + " " + std::to_string(y) + " " +
                std::to_string(buttons));
}

void MouseDriverSetPosition(int x, int y) {
  platform::Log("setpos " + std::to_string(x) + " " + std::to_string(y));
  state.x = x;
  state.y = y;
  platform::Clamp();
  platform::ActiveBackend().WarpPointer(state.x, state.y);
}

void MouseDriverSetHorizontalRange(int min, int max) {
  platform::Log("hrange " + std::to_string(min) + " " + std::to_string(max));
  state.x_min = std::min(min, max);
  state.x_max = std::max(min, max);
  platform::Clamp();
}

void MouseDriverSetVerticalRange(int min, int max) {
  platform::Log("vrange " + std::to_string(min) + " " + std::to_string(max));
  state.y_min = std::min(min, max);
  state.y_max = std::max(min, max);
  platform::Clamp();
}
