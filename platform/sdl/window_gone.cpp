// SPDX-License-Identifier: GPL-2.0-or-later
// The X server's DestroyNotify for the window, seen through the window
// library's system messages. Kept apart: the X headers' names (None, Status,
// Bool ...) must not reach the rest of the backend.
#include "platform/sdl/window_gone.h"

#include <SDL_syswm.h>

namespace platform::sdl {

void WatchForWindowGone(SDL_Window*) { SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); }

bool WindowGone(const SDL_Event& event, SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr || window == nullptr) return false;
  const SDL_SysWMmsg& msg = *event.syswm.msg;
  if (msg.subsystem != SDL_SYSWM_X11 || msg.msg.x11.event.type != DestroyNotify) return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  return msg.msg.x11.event.xdestroywindow.window == info.info.x11.window;
#else
  (void)event;
  (void)window;
  return false;
#endif
}

}  // namespace platform::sdl
