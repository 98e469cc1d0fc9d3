// The active backend, set once by the entry point before the program runs.
#include "platform/backend.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {
Backend* active = nullptr;
}

void SetBackend(Backend* backend) { active = backend; }

Backend& ActiveBackend() {
  if (active == nullptr) {
    std::fputs("velmora: no backend set\n", stderr);
    std::abort();
  }
  return *active;
}

}  // namespace platform
