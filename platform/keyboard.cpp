// The keyboard buffer: 15 keystrokes, an extended key stored as its two codes.
#include "platform/keyboard.h"

#include <deque>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/touch.h"

namespace platform {
namespace {

constexpr int kCapacity = 15;
std::deque<std::vector<unsigned char>> keystrokes;  // each 1 or 2 codes
size_t read_offset = 0;                             // codes already read of the front keystroke
std::string typed_for_user;                         // TypeAfterFirstKey, not yet typed
size_t typed_next = 0;
bool read_a_key = false;

void Push(std::vector<unsigned char> codes) {
  if (static_cast<int>(keystrokes.size()) >= kCapacity) return;
  keystrokes.push_back(std::move(codes));
}

}  // namespace

void PushKey(unsigned char code) { Push({code}); }
void PushExtendedKey(unsigned char scan_code) { Push({0, scan_code}); }
bool KeyWaiting() { return !keystrokes.empty(); }
int KeystrokesWaiting() { return static_cast<int>(keystrokes.size()); }

void ClearKeyboard() {
  keystrokes.clear();
  read_offset = 0;
}

void TypeAfterFirstKey(std::string_view codes) {
  typed_for_user = codes;
  typed_next = 0;
}

// What comes in at a keyboard test without an idle point: a tap no status
// call took, or the next key typed for the user. True when a key came.
bool KeyWithoutIdlePoint() {
  if (TapBecomesKeystroke()) return true;
  if (!read_a_key || typed_next >= typed_for_user.size()) return false;
  PushKey(static_cast<unsigned char>(typed_for_user[typed_next++]));
  return true;
}

char ReadCode() {
  read_a_key = true;
  std::vector<unsigned char>& front = keystrokes.front();
  unsigned char code = front[read_offset++];
  if (read_offset >= front.size()) {
    keystrokes.pop_front();
    read_offset = 0;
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
