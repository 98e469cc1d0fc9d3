// SPDX-License-Identifier: GPL-2.0-or-later
// velmora: the courseware in a real window. Parses the few window options,
// installs the SDL backend and runs the program's main routine.
#include "shell/velmora.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/headless/snapshot.h"
#include "platform/program_exit.h"
#include "platform/sdl/sdl_backend.h"
#include "shell/catalogue.h"

#ifndef VELMORA_VERSION
#define VELMORA_VERSION "unknown"
#endif

namespace {

constexpr const char* kUsage =
    "usage: velmora [--fullscreen] [--scale N] [--open PAGE]\n"
    "  --fullscreen  start full screen (Alt+Enter or F11 toggles)\n"
    "  --scale N     window scale factor 1..16 (default: the largest that fits)\n"
    "  --open PAGE   after the title screen, open the page or lesson of this name\n"
    "                (stefan-law) or these menu digits (1112), as if they were typed\n"
    "  --help        show this help\n"
    "  --version     show the version\n";

int Refuse(const std::string& why) {
  std::fprintf(stderr, "velmora: %s\n%s", why.c_str(), kUsage);
  return 2;
}

// --help and --version: exit 1 when the answer cannot be written.
int Answer(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "velmora: cannot write standard output: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}

bool ParseScale(const char* text, int& scale) {
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < 1 || value > 16) return false;
  scale = static_cast<int>(value);
  return true;
}

// An unknown path is only noted: the program starts as it always does.
void OpenPage(const char* address, platform::RunSetup& setup) {
  setup.typed_after_first_key = MenuDigitsOf(address);
  if (setup.typed_after_first_key.empty()) {
    std::fprintf(stderr,
                 "velmora: --open %s: no page or lesson has this name or these menu digits\n",
                 address);
  }
}

}  // namespace

int main(int argc, char** argv) {
  platform::sdl::WindowOptions options;
  options.encode_png = headless::EncodeSnapshot;  // F12 saves what velmora-script snaps
  platform::RunSetup setup;
  bool scale_given = false, open_given = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") return Answer(kUsage);
    if (arg == "--version") return Answer(std::string("velmora ") + VELMORA_VERSION + "\n");
    // A repeated option is refused rather than one of them silently winning.
    if (arg == "--fullscreen") {
      if (options.fullscreen) return Refuse("--fullscreen is given more than once");
      options.fullscreen = true;
    } else if (arg == "--scale" || arg.rfind("--scale=", 0) == 0) {
      if (scale_given) return Refuse("--scale is given more than once");
      scale_given = true;
      const char* value = nullptr;
      if (arg == "--scale") {
        if (i + 1 >= argc) return Refuse("--scale needs a number");
        value = argv[++i];
      } else {
        value = argv[i] + std::strlen("--scale=");
      }
      if (!ParseScale(value, options.scale))
        return Refuse("bad scale '" + std::string(value) + "'");
    } else if (arg == "--open") {
      if (open_given) return Refuse("--open is given more than once");
      open_given = true;
      if (i + 1 >= argc) return Refuse("--open needs the name or menu digits of a page");
      OpenPage(argv[++i], setup);
    } else {
      return Refuse("unknown option '" + arg + "'");
    }
  }

  platform::sdl::SdlBackend backend(options);
  const int code = platform::RunToExit(backend, kVelmora, setup);
  std::fflush(stdout);
  return code;
}
