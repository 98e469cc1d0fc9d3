// SPDX-License-Identifier: GPL-2.0-or-later
// The web page's program: the courseware with the browser backend. The page
// (index.html) turns ?seed=N and ?open=DIGITS into --seed and --open; the end
// of the runtime (main's return or ExitProgram) reaches the page's onExit.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/run.h"
#include "platform/web/web_backend.h"
#include "shell/catalogue.h"
#include "shell/velmora.h"

namespace {

// A page address is typed by people: what it cannot use is noted on the
// console and left out, and the program starts all the same.
void TakeArgument(const std::string& name, const char* value, platform::RunSetup& setup) {
  if (name == "--seed") {
    char* end = nullptr;
    const unsigned long seed = std::strtoul(value, &end, 10);
    if (end != value && *end == '\0') {
      setup.fixed_seed = static_cast<uint32_t>(seed);
      return;
    }
  } else if (name == "--open") {
    setup.typed_after_first_key = MenuDigitsOf(value);
    if (setup.typed_after_first_key.empty()) {
      std::fprintf(stderr,
                   "velmora: open=%s: no page or lesson has this name or these menu digits\n",
                   value);
    }
    return;
  }
  std::fprintf(stderr, "velmora: %s %s: not understood\n", name.c_str(), value);
}

}  // namespace

int main(int argc, char** argv) {
  platform::RunSetup setup;
  for (int i = 1; i + 1 < argc; i += 2) TakeArgument(argv[i], argv[i + 1], setup);
  platform::web::WebBackend backend;
  const int code = platform::RunToExit(backend, kVelmora, setup);
  std::fflush(stdout);
  return code;
}
