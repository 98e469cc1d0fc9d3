// SPDX-License-Identifier: GPL-2.0-or-later
// Keys of the window as the PC BIOS codes the courseware reads: printable
// characters come from text input (so the user's layout decides), the rest
// from key-down events. Relies on SDL's key codes only; no window needed.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/backend_kit.h"

namespace platform::sdl {

using KeyAction = platform::KeyAction;  // platform/backend_kit.h

// A key-down (or its repeat) with the modifiers held at the time.
KeyAction TranslateKeyDown(SDL_Keycode sym, SDL_Scancode scan, Uint16 mod);

// Text typed (UTF-8): the codes of its characters in 32..126, in order;
// characters the courseware has no code for are left out.
std::string TranslateText(const char* utf8);

}  // namespace platform::sdl
