// SPDX-License-Identifier: GPL-2.0-or-later
// The keyboard buffer as a PC BIOS keeps it: 15 keystrokes, an extended key
// being one keystroke read as 0 followed by its scan code.
#pragma once

#include <string_view>

namespace platform {
// Backends put keys in; a full buffer drops them.
void PushKey(unsigned char code);
void PushExtendedKey(unsigned char scan_code);
// A key is waiting (no idle point: for flushing and inspection).
bool KeyWaiting();
// Keystrokes in the buffer, an extended key counted once.
int KeystrokesWaiting();
void ClearKeyboard();

// Keys typed for the user, one at each keyboard test that finds the buffer
// empty, from the first test after the program has read a key (the one that
// ends the title screen): how a link or an option opens a page by its menu
// digits, exactly as if they had been typed.
void TypeAfterFirstKey(std::string_view codes);
}  // namespace platform

// Test whether a key is waiting; with an empty buffer this is an idle point.
bool KeyPressed();
// Read one code, waiting (idle points) while the buffer is empty.
char ReadKey();
