// SPDX-License-Identifier: GPL-2.0-or-later
// The one machine record, on the heap so that a reset builds a fresh one
// instead of assigning a screen-sized temporary.
#include "platform/machine.h"

#include <memory>

#include "platform/image_memory.h"

namespace platform {
namespace {

std::unique_ptr<MachineState>& Owner() {
  static std::unique_ptr<MachineState> machine = std::make_unique<MachineState>();
  return machine;
}

}  // namespace

namespace detail {

MachineState* current_machine = nullptr;

MachineState& FirstMachine() {
  current_machine = Owner().get();
  return *current_machine;
}

}  // namespace detail

void ResetMachine() {
  ReleaseAllImageMemory();
  const uint64_t version = Owner()->screen.version;
  Owner() = std::make_unique<MachineState>();
  Owner()->screen.version = version + 1;
  detail::current_machine = Owner().get();
}

}  // namespace platform
