// SPDX-License-Identifier: GPL-2.0-or-later
// The web page's program: the courseware with the browser backend. The page
// (index.html) turns ?seed=N and ?open=DIGITS into --seed and --open; the end
// of the runtime (main's return or ExitProgram) reaches the page's onExit.
// The courseware's screen text goes to the backend for the page's screen reader.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/run.h"
#include "platform/web/web_backend.h"
#include "shell/catalogue.h"
#include "shell/screen_text.h"
#include "shell/velmora.h"

namespace {

// A page address is typed by people: what it cannot use is noted on the
// console and left out, and the program starts all the same.
void TakeArgument(const std::string& name, const char* value, platform::RunSetup& setup) {
  if (name == "--seed") {
    uint32_t seed = 0;
    const char* end = value + std::strlen(value);
    const auto [at, error] = std::from_chars(value, end, seed);
    if (*value >= '0' && *value <= '9' && error == std::errc() && at == end) {
      setup.fixed_seed = seed;
      return;
    }
    std::fprintf(stderr,
                 "velmora: seed=%s: a seed is a whole number from 0 to 4294967295; "
                 "the seed comes from the clock\n",
                 value);
    return;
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
  backend.SetScreenText(ScreenReaderText);
  const int code = platform::RunToExit(backend, kVelmora, setup);
  std::fflush(stdout);
  return code;
}
