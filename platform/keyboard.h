// The keyboard buffer as a PC BIOS keeps it: 15 keystrokes, an extended key
// being one keystroke read as 0 followed by its scan code.
#pragma once

namespace platform {
// Backends put keys in; a full buffer drops them.
void PushKey(unsigned char code);
void PushExtendedKey(unsigned char scan_code);
// A key is waiting (no idle point: for flushing and inspection).
bool KeyWaiting();
// Keystrokes in the buffer, an extended key counted once.
int KeystrokesWaiting();
void ClearKeyboard();
}  // namespace platform

// Test whether a key is waiting; with an empty buffer this is an idle point.
bool KeyPressed();
// Read one code, waiting (idle points) while the buffer is empty.
char ReadKey();
