// SPDX-License-Identifier: GPL-2.0-or-later
// The X library's default error handler prints the error and exits with code 1.
// The window library sends its wake-up messages over a second X connection;
// the server may take the window's destruction, sent over the first, before a
// wake-up sent just ahead of it, and refuse that one as BadWindow. Nobody reads
// the second connection until the window library closes it at shutdown, and
// by then it has put back the handler it found at start: were that the
// default one, a closed window would now and then end the program with 1 (one
// close in ten with the X server on a busy processor). This handler is in
// place before the window library starts, so the one it puts back is this,
// and replaces the library's own once it has started. It keeps the first few
// errors for the backend to report on standard error once it has seen the
// events that came with them, and lets the program go on. The X library is
// opened by name, so nothing here needs its headers.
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

// Held open for the run: the window library closes its own reference at
// shutdown, and the X library, with the handler set in it, must stay loaded
// for the next start of the window and the end of this one.
void* x11 = nullptr;

}  // namespace

void KeepGoingOnXErrors() {
  if (x11 == nullptr) x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
  if (x11 == nullptr) return;  // no X here
  if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(x11, "XSetErrorHandler"))) {
    set(KeepAndGoOn);
  }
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
