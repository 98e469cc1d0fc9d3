// SPDX-License-Identifier: GPL-2.0-or-later
// The window's icon: the title screen's particle pair, generated as data by
// tools/make_icons.cpp (platform/sdl/window_icon_pixels.cpp).
#pragma once

#include <cstdint>

struct SDL_Window;

namespace platform::sdl {

constexpr int kWindowIconSize = 48;
extern const uint32_t kWindowIcon[kWindowIconSize * kWindowIconSize];  // ARGB

void SetWindowIcon(SDL_Window* window);

}  // namespace platform::sdl
