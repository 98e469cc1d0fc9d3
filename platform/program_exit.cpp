// SPDX-License-Identifier: GPL-2.0-or-later
// Running the program from a fresh machine to its exit code.
#include "platform/image_memory.h"
#include "platform/keyboard_feed.h"
#include "platform/machine.h"
#include "platform/random.h"
#include "platform/run.h"

namespace platform {

namespace {

// Also when something other than ExitProgram unwinds the run (a test's own
// exception): the backend may not outlive it.
struct AfterRun {
  ~AfterRun() {
    ReleaseAllImageMemory();
    Machine().run_traces = nullptr;
    SetBackend(nullptr);
  }
};

}  // namespace

int RunToExit(Backend& backend, const Program& program, const RunSetup& setup) {
  ResetMachine();
  program.reset();
  SetBackend(&backend);
  if (setup.fixed_seed) SetFixedSeed(*setup.fixed_seed);
  SetImageMemoryLimit(setup.image_memory_bytes);
  TypeAfterFirstKey(setup.typed_after_first_key);
  Machine().run_traces = setup.traces;
  AfterRun after_run;
  try {
    return program.main();
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
}

}  // namespace platform
