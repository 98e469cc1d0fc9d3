// SPDX-License-Identifier: GPL-2.0-or-later
// The X window's background set and painted through the window library's
// window handle. The X library is looked up where the window library has
// loaded it, as in x_errors.cpp; its types come with the window library's
// system header.
#include "platform/sdl/window_background.h"

#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <dlfcn.h>
#endif

namespace platform::sdl {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
bool XWindowOf(SDL_Window* window, Display*& display, Window& xwindow) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return false;
  display = info.info.x11.display;
  xwindow = info.info.x11.window;
  return true;
}

// A function of the X library; the window library holds the library loaded,
// so the address stays good after this reference is dropped.
template <typename Function>
Function XFunction(const char* name) {
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (x11 == nullptr) return nullptr;
  auto f = reinterpret_cast<Function>(dlsym(x11, name));
  dlclose(x11);
  return f;
}
#endif

}  // namespace

bool PaintBackground(SDL_Window* window, uint32_t pixel) {
#if defined(SDL_VIDEO_DRIVER_X11)
  Display* display = nullptr;
  Window xwindow = 0;
  if (!XWindowOf(window, display, xwindow)) return false;
  auto get = XFunction<int (*)(Display*, Window, XWindowAttributes*)>("XGetWindowAttributes");
  auto set = XFunction<int (*)(Display*, Window, unsigned long)>("XSetWindowBackground");
  XWindowAttributes attributes{};
  // A pixel value means the same colour in the window as in the surface only
  // in a visual of colour masks: true colour, or direct colour, whose colour
  // map the window library fills as a ramp so that it shows like true colour.
  const bool masks =
      get != nullptr && set != nullptr && get(display, xwindow, &attributes) != 0 &&
      attributes.visual != nullptr &&
      (attributes.visual->c_class == TrueColor || attributes.visual->c_class == DirectColor);
  if (masks) set(display, xwindow, pixel);
  return masks;
#else
  (void)window;
  (void)pixel;
  return false;
#endif
}

void ClearToBackground(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  Display* display = nullptr;
  Window xwindow = 0;
  if (!XWindowOf(window, display, xwindow)) return;
  if (auto clear = XFunction<int (*)(Display*, Window)>("XClearWindow")) clear(display, xwindow);
#else
  (void)window;
#endif
}

}  // namespace platform::sdl
