// SPDX-License-Identifier: GPL-2.0-or-later
// The X server's DestroyNotify for the window, seen through the window
// library's system messages. Kept apart: the X headers' names (None, Status,
// Bool ...) must not reach the rest of the backend.
//
// With system messages on, the window library turns every X event into one,
// its own wake-up messages too: each message queued while the program waits
// sends another wake-up, which comes back as another message, so a stream of
// pointer events outside the window would end every idle wait at once. An
// event filter lets through only the message that matters, before it is
// queued, so nothing else wakes the wait.
#include "platform/sdl/window_gone.h"

#include <SDL_syswm.h>

namespace platform::sdl {
namespace {

// Whether the system message says the window was destroyed.
bool DestroysWindow(const SDL_SysWMmsg* msg, SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (msg == nullptr || window == nullptr) return false;
  if (msg->subsystem != SDL_SYSWM_X11 || msg->msg.x11.event.type != DestroyNotify) return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  return msg->msg.x11.event.xdestroywindow.window == info.info.x11.window;
#else
  (void)msg;
  (void)window;
  return false;
#endif
}

// Keeps every event but the system messages other than the window's end.
int KeepWindowGone(void* window, SDL_Event* event) {
  if (event->type != SDL_SYSWMEVENT) return 1;
  return DestroysWindow(event->syswm.msg, static_cast<SDL_Window*>(window)) ? 1 : 0;
}

}  // namespace

void WatchForWindowGone(SDL_Window* window) {
  SDL_SetEventFilter(KeepWindowGone, window);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void StopWatchingForWindowGone() {
  SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
  SDL_SetEventFilter(nullptr, nullptr);
}

bool WindowGone(const SDL_Event& event, SDL_Window* window) {
  return event.type == SDL_SYSWMEVENT && DestroysWindow(event.syswm.msg, window);
}

}  // namespace platform::sdl
