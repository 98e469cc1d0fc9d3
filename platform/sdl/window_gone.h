// SPDX-License-Identifier: GPL-2.0-or-later
// Whether the window has been destroyed by another program (a window
// manager's kill, a session tool): the window library reports no such event of
// its own, so the system's window messages are looked at. Only for X.
#pragma once

#include <SDL.h>

namespace platform::sdl {

// Call once after the window is made: asks for the system's window messages,
// and lets only the one that says this window is gone reach the event queue.
void WatchForWindowGone(SDL_Window* window);
// Call before the window is destroyed: no more system messages.
void StopWatchingForWindowGone();

// True when the event says that window no longer exists.
bool WindowGone(const SDL_Event& event, SDL_Window* window);

}  // namespace platform::sdl
