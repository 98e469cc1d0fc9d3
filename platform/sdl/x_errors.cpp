// SPDX-License-Identifier: GPL-2.0-or-later
// The X library's default error handler prints the error and exits with code 1.
// Now and then (about one start in thirty under a virtual X server) the window
// library sends a message over its second X connection that the server refuses
// as BadWindow; nothing is wrong with the window, yet the program would end with
// 1 when the user closes it. This handler keeps the first few errors for the
// backend to report on standard error once it has seen the events that came
// with them, and lets the program go on. The X library is looked up where the
// window library has already loaded it, so nothing here needs its headers.
#include "platform/sdl/x_errors.h"

#include <SDL_config.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <dlfcn.h>

#include <array>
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

constexpr int kReportedAtMost = 3;
int kept_count = 0, reported_count = 0;
std::array<XErrorHead, kReportedAtMost> kept{};

int KeepAndGoOn(void*, XErrorHead* error) {
  if (reported_count + kept_count < kReportedAtMost)
    kept[static_cast<size_t>(kept_count++)] = *error;
  return 0;
}

}  // namespace

void KeepGoingOnXErrors() {
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (x11 == nullptr) return;  // not on X
  if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(x11, "XSetErrorHandler"))) {
    set(KeepAndGoOn);
  }
  dlclose(x11);  // the window library keeps its own reference
}

void ReportXErrors() {
  for (int i = 0; i < kept_count; ++i) {
    const XErrorHead& error = kept[static_cast<size_t>(i)];
    std::fprintf(
        stderr, "velmora: X error %d on request %d.%d (resource 0x%lx, serial %lu) ignored\n",
        error.error_code, error.request_code, error.minor_code, error.resource_id, error.serial);
  }
  reported_count += kept_count;
  kept_count = 0;
}
#else
// A window library without X: no X errors.
void KeepGoingOnXErrors() {}
void ReportXErrors() {}
#endif

}  // namespace platform::sdl
