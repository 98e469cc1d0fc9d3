// SPDX-License-Identifier: GPL-2.0-or-later
// velmora: the courseware in a real window. Parses the few window options,
// installs the SDL backend and runs the program's main routine.
#include "shell/velmora.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/program_start.h"
#include "platform/run.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/snapshot.h"
#include "platform/trace.h"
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

// Prints the reason and the usage on standard error and gives 2, which main returns as it stands.
// A failed Answer gives 1, so the two can be told apart.
int Refuse(const std::string& why) {
  std::fprintf(stderr, "velmora: %s\n%s", why.c_str(), kUsage);
  return 2;
}

// --help and --version: exit 1 when the answer cannot be written.
int Answer(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  // The flush brings out write errors that buffering would otherwise hide until exit; ferror adds
  // a failure that came earlier, while fputs itself was emptying the buffer.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "velmora: cannot write standard output: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}

// Takes whole decimal text from 1 to 16 and leaves scale untouched on failure. "4x" stops strtol
// at the x and is refused, empty text leaves end at its start, and a number too large for long
// comes back as a limit of long, which is out of range.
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
                 platform::Quoted(address).c_str());
  }
}

// The value of --NAME VALUE or --NAME=VALUE when arg is that option; null with
// `missing` set when VALUE is not there.
const char* OptionValue(const std::string& name, int argc, char** argv, int& i, bool& missing) {
  const std::string arg = argv[i];
  missing = false;
  if (arg == name) {
    if (i + 1 < argc) return argv[++i];
    missing = true;
    return nullptr;
  }
  if (arg.rfind(name + "=", 0) == 0) return argv[i] + name.size() + 1;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  // The window library turns SIGINT and SIGTERM into a close of the window;
  // SIGHUP (the terminal gone) does the same.
  platform::StartProgram(platform::Signals::AsWindowClose);
  platform::sdl::WindowOptions options;
  options.encode_png = platform::EncodeSnapshot;  // F12 saves what velmora-script snaps
  platform::RunSetup setup;
  bool scale_given = false, open_given = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    bool missing = false;
    const char* value = nullptr;
    if (arg == "--help" || arg == "-h") return Answer(kUsage);
    if (arg == "--version") return Answer(std::string("velmora ") + VELMORA_VERSION + "\n");
    // A repeated option is refused rather than one of them silently winning.
    if (arg == "--fullscreen") {
      if (options.fullscreen) return Refuse("--fullscreen is given more than once");
      options.fullscreen = true;
    } else if ((value = OptionValue("--scale", argc, argv, i, missing)) != nullptr || missing) {
      if (scale_given) return Refuse("--scale is given more than once");
      scale_given = true;
      if (missing) return Refuse("--scale needs a number");
      if (!ParseScale(value, options.scale)) return Refuse("bad scale " + platform::Quoted(value));
    } else if ((value = OptionValue("--open", argc, argv, i, missing)) != nullptr || missing) {
      if (open_given) return Refuse("--open is given more than once");
      open_given = true;
      if (missing || *value == '\0')
        return Refuse("--open needs the name or menu digits of a page");
      OpenPage(value, setup);
    } else {
      return Refuse("unknown option " + platform::Quoted(arg));
    }
  }

  platform::sdl::SdlBackend backend(options);
  const int code = platform::RunToExit(backend, kVelmora, setup);
  std::fflush(stdout);
  return code;
}
