// SPDX-License-Identifier: GPL-2.0-or-later
// Gives the window its icon from the generated pixels.
#include "platform/sdl/window_icon.h"

#include <SDL.h>

namespace platform::sdl {

void SetWindowIcon(SDL_Window* window) {
  if (window == nullptr) return;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(kWindowIcon), kWindowIconSize, kWindowIconSize, 32, kWindowIconSize * 4,
      SDL_PIXELFORMAT_ARGB8888);
  if (icon == nullptr) return;  // no icon is no reason to stop the program
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace platform::sdl
