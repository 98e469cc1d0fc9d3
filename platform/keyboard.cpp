// SPDX-License-Identifier: GPL-2.0-or-later
// The keyboard buffer: 15 keystrokes, an extended key stored as its two codes.
#include "platform/backend.h"
#include "platform/keyboard_feed.h"
#include "platform/machine.h"
#include "platform/touch.h"

namespace platform {
namespace {

constexpr int kCapacity = 15;

KeyboardBuffer& Buffer() { return Machine().keyboard; }

void Push(std::vector<unsigned char> codes) {
  if (static_cast<int>(Buffer().keystrokes.size()) >= kCapacity) return;
  Buffer().keystrokes.push_back(std::move(codes));
}

}  // namespace

void PushKey(unsigned char code) { Push({code}); }
void PushExtendedKey(unsigned char scan_code) { Push({0, scan_code}); }
bool KeyWaiting() { return !Buffer().keystrokes.empty(); }
int KeystrokesWaiting() { return static_cast<int>(Buffer().keystrokes.size()); }

void ClearKeyboard() { Buffer() = KeyboardBuffer{}; }

void TypeAfterFirstKey(std::string_view codes) {
  Buffer().typed_for_user = codes;
  Buffer().typed_next = 0;
}

// What comes in at a keyboard test without an idle point: a tap no status
// call took, or the next key typed for the user. True when a key came.
bool KeyWithoutIdlePoint() {
  if (TapBecomesKeystroke()) return true;
  KeyboardBuffer& buffer = Buffer();
  if (!buffer.read_a_key || buffer.typed_next >= buffer.typed_for_user.size()) return false;
  PushKey(static_cast<unsigned char>(buffer.typed_for_user[buffer.typed_next++]));
  return true;
}

char ReadCode() {
  KeyboardBuffer& buffer = Buffer();
  buffer.read_a_key = true;
  std::vector<unsigned char>& front = buffer.keystrokes.front();
  unsigned char code = front[buffer.read_offset++];
  if (buffer.read_offset >= front.size()) {
    buffer.keystrokes.pop_front();
    buffer.read_offset = 0;
  }
  return static_cast<char>(code);
}

}  // namespace platform

// A tap that no mouse status call has taken, or a key typed for the user, is
// this test's keystroke; it takes the place of the idle point.
bool KeyPressed() {
  if (!platform::KeyWaiting() && !platform::KeyWithoutIdlePoint()) {
    platform::ActiveBackend().IdlePoint();
  }
  return platform::KeyWaiting();
}

char ReadKey() {
  while (!platform::KeyWaiting()) {
    if (!platform::KeyWithoutIdlePoint()) platform::ActiveBackend().IdlePoint();
  }
  return platform::ReadCode();
}
