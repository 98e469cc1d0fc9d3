// SPDX-License-Identifier: GPL-2.0-or-later
// The X library's default error handler prints the error and exits with code 1.
// Now and then (about one start in thirty under a virtual X server) the window
// library sends a message over its second X connection that the server refuses
// as BadWindow; nothing is wrong with the window, yet the program would end with
// 1 when the user closes it. This handler reports the first few errors on
// standard error and lets the program go on. The X library is looked up where
// the window library has already loaded it, so nothing here needs its headers.
#include "platform/sdl/x_errors.h"

#include <SDL_config.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <dlfcn.h>

#include <cstdio>
#endif

namespace platform::sdl {
#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// The leading fields of the X library's error event, as its header lays them
// out; the first two only hold the place of the fields that follow.
struct XErrorHead {
  int type;       // cppcheck-suppress unusedStructMember
  void* display;  // cppcheck-suppress unusedStructMember
  unsigned long resource_id;
  unsigned long serial;
  unsigned char error_code;
  unsigned char request_code;
  unsigned char minor_code;
};

using XErrorHandler = int (*)(void*, XErrorHead*);
using SetErrorHandler = XErrorHandler (*)(XErrorHandler);

int ReportAndGoOn(void*, XErrorHead* error) {
  static int reported = 0;
  if (reported < 3) {
    ++reported;
    std::fprintf(stderr,
                 "velmora: X error %d on request %d.%d (resource 0x%lx, serial %lu) ignored\n",
                 error->error_code, error->request_code, error->minor_code, error->resource_id,
                 error->serial);
  }
  return 0;
}

}  // namespace

void KeepGoingOnXErrors() {
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (x11 == nullptr) return;  // not on X
  if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(x11, "XSetErrorHandler"))) {
    set(ReportAndGoOn);
  }
  dlclose(x11);  // the window library keeps its own reference
}
#else
void KeepGoingOnXErrors() {}  // a window library without X: no X errors
#endif

}  // namespace platform::sdl
