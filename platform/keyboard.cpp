// The keyboard buffer: 15 keystrokes, an extended key stored as its two codes.
#include "platform/keyboard.h"

#include "platform/backend.h"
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

char ReadCode() {
  KeyboardBuffer& buffer = Buffer();
  std::vector<unsigned char>& front = buffer.keystrokes.front();
  unsigned char code = front[buffer.read_offset++];
  if (buffer.read_offset >= front.size()) {
    buffer.keystrokes.pop_front();
    buffer.read_offset = 0;
  }
  return static_cast<char>(code);
}

}  // namespace platform

// A tap that no mouse status call has taken is this screen's keystroke; it
// takes the place of the idle point.
bool KeyPressed() {
  if (!platform::KeyWaiting() && !platform::TapBecomesKeystroke()) {
    platform::ActiveBackend().IdlePoint();
  }
  return platform::KeyWaiting();
}

char ReadKey() {
  while (!platform::KeyWaiting()) {
    if (!platform::TapBecomesKeystroke()) platform::ActiveBackend().IdlePoint();
  }
  return platform::ReadCode();
}
