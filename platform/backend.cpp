// SPDX-License-Identifier: GPL-2.0-or-later
// The active backend, set once by the entry point before the program runs.
#include "platform/backend.h"

#include <cstdio>
#include <cstdlib>

#include "platform/machine.h"

namespace platform {

void SetBackend(Backend* backend) { Machine().backend = backend; }

Backend& ActiveBackend() {
  Backend* active = Machine().backend;
  if (active == nullptr) {
    std::fputs("velmora: no backend set\n", stderr);
    std::abort();
  }
  return *active;
}

}  // namespace platform
