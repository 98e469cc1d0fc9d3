// SPDX-License-Identifier: GPL-2.0-or-later
// Everything the platform remembers between calls, in one owned record: the
// screen, the drawing state, the keyboard buffer, the mouse driver, a touch tap,
// the random generator, image memory, the event logs and the active backend. ResetMachine
// puts all of it back as a fresh process has it; every program run starts there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "platform/mouse_driver.h"
#include "platform/raster.h"
#include "platform/trace.h"

namespace platform {

struct KeyboardBuffer {
  std::deque<std::vector<unsigned char>> keystrokes;  // each 1 or 2 codes
  std::size_t read_offset = 0;                        // codes already read of the front keystroke
  std::string typed_for_user;                         // TypeAfterFirstKey's codes
  std::size_t typed_next = 0;                         // the next of them to type
  bool read_a_key = false;                            // the program has read a key
};

struct RandomGenerator {
  uint32_t state = 0;
  std::optional<uint32_t> fixed_seed;  // every Randomize uses it instead of the clock
};

struct ImageMemory {
  std::unordered_map<void*, std::size_t> held;  // block -> bytes
  std::size_t in_use = 0;
  long long limit = -1;  // < 0: no limit
};

struct MachineState {
  Framebuffer screen;
  raster::GraphState graph;
  bool screen_open = false;  // InitGraph has opened the screen and CloseGraph not closed it
  KeyboardBuffer keyboard;
  MouseState mouse;
  bool tap_waiting = false;  // a touch tap no status call or keyboard test has taken
  RandomGenerator random;
  ImageMemory image_memory;
  TraceFiles traces;                 // the logs outside a run; the files belong to whoever set them
  TraceFiles* run_traces = nullptr;  // a run's logs, kept by the caller of RunToExit
  Backend* backend = nullptr;
};

namespace detail {
// The record in use, null until it is first asked for. Every drawing operation
// reads it, so the common case is one load in the caller, no call.
extern MachineState* current_machine;
MachineState& FirstMachine();
}  // namespace detail

inline MachineState& Machine() {
  MachineState* machine = detail::current_machine;
  return machine != nullptr ? *machine : detail::FirstMachine();
}

// Frees the image memory still held and starts a fresh record. The screen's
// version keeps growing, so a backend that outlives the reset presents the
// cleared screen.
void ResetMachine();

}  // namespace platform
