// SPDX-License-Identifier: GPL-2.0-or-later
// The input commands carried out at idle points, mouse polls and graphics
// operations, with the turn rule of the scripts.
#include "platform/headless/input_player.h"

#include <utility>

#include "platform/image_memory.h"
#include "platform/keyboard_feed.h"
#include "platform/mouse_feed.h"
#include "platform/touch.h"

namespace headless {

void PushKeystroke(Keystroke key) {
  if (key.extended) {
    platform::PushExtendedKey(key.code);
  } else {
    platform::PushKey(key.code);
  }
}

namespace {

void WaitAtIdlePoint(uint32_t& clock_ms) {
  if (platform::Mouse().buttons != 0) clock_ms += InputPlayer::kWaitingIdlePointMs;
}

}  // namespace

InputPlayer::InputPlayer(long long max_steps, std::function<void(const Command&)> output)
    : max_steps_(max_steps), output_(std::move(output)) {}

InputPlayer::Idle InputPlayer::IdlePoint(uint32_t& clock_ms) {
  clock_ms_ = &clock_ms;
  ++idle_points_;
  steps_since_idle_ = 0;
  if (key_with_mouse_) {  // no status call came: the key arrives here instead
    BeforeMouseStatus();
    return Idle::MouseKey;
  }
  if (idle_points_to_skip_ > 0) {
    --idle_points_to_skip_;
    WaitAtIdlePoint(clock_ms);
    return Idle::Passing;
  }
  return Idle::Turn;
}

bool InputPlayer::Play(const Command& command) {
  switch (command.kind) {
    case CommandKind::Snap:
    case CommandKind::Dump:
      if (output_) output_(command);
      return false;
    case CommandKind::Memory:
      platform::SetImageMemoryLimit(command.memory_bytes);
      return false;
    case CommandKind::Key:
      PushKeystroke(command.key);
      return true;
    case CommandKind::Mouse:
      platform::MousePointerMoved(command.x, command.y);
      platform::MouseButtonsChanged(command.buttons);
      if (command.has_key) key_with_mouse_ = command.key;
      return true;
    case CommandKind::Touch:
      platform::TouchTap(command.x, command.y);
      return true;
    case CommandKind::TouchHold:
      platform::TouchLongPress(command.x, command.y);
      return true;
    case CommandKind::KeyAfter:
      if (command.count == 0) {
        PushKeystroke(command.key);
      } else {
        delayed_keys_.push({graphics_ops_ + command.count, keys_delayed_++, command.key});
      }
      return true;
    case CommandKind::Polls:
      // polls 0 lets no idle point pass: the turn goes on.
      if (command.count == 0) return false;
      idle_points_to_skip_ = command.count - 1;
      if (clock_ms_ != nullptr) WaitAtIdlePoint(*clock_ms_);  // this one waits too
      return true;
  }
  return false;
}

// A mouse state's keystroke belongs to the poll that reads that state.
void InputPlayer::BeforeMouseStatus() {
  if (key_with_mouse_) {
    PushKeystroke(*key_with_mouse_);
    key_with_mouse_.reset();
  }
}

bool InputPlayer::AfterGraphicsOp() {
  bool arrived = false;
  ++graphics_ops_;
  while (!delayed_keys_.empty() && delayed_keys_.top().due_op <= graphics_ops_) {
    PushKeystroke(delayed_keys_.top().key);
    delayed_keys_.pop();
    arrived = true;
  }
  ++steps_since_idle_;
  return arrived;
}

}  // namespace headless
