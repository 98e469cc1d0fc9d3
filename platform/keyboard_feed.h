// SPDX-License-Identifier: GPL-2.0-or-later
// The keyboard buffer's feeding side: what backends, the script driver, the
// entry points and the tests put in and take out. Never for the courseware,
// which reads keys through platform/keyboard.h.
#pragma once

#include <string_view>

#include "platform/keyboard.h"

namespace platform {
// Backends put keys in; a full buffer drops them.
void PushKey(unsigned char code);
void PushExtendedKey(unsigned char scan_code);
// Keystrokes in the buffer, an extended key counted once.
int KeystrokesWaiting();
void ClearKeyboard();

// Keys typed for the user, one at each keyboard test that finds the buffer
// empty, from the first test after the program has read a key (the one that
// ends the title screen): how a link or an option opens a page by its menu
// digits, exactly as if they had been typed.
void TypeAfterFirstKey(std::string_view codes);
}  // namespace platform
