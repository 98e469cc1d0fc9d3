// SPDX-License-Identifier: GPL-2.0-or-later
// The scripted backend: idle points play the script, graphics operations count
// towards delayed keys, the hang guard and the timeout.
#include "platform/headless/headless_backend.h"

#include <cstdio>
#include <utility>

#include "platform/framebuffer.h"
#include "platform/program_exit.h"
#include "platform/safe_file.h"
#include "platform/snapshot.h"
#include "platform/trace.h"

namespace headless {
namespace {

// Names the script line that asked for the output, the file and the reason.
[[noreturn]] void OutputFailed(const Script& script, const Command& command,
                               const std::string& path, const std::string& why) {
  std::fprintf(stderr, "velmora-script: %s:%lld: cannot write %s: %s\n",
               platform::ShownName(script.FileName()).c_str(), command.line,
               platform::ShownName(path).c_str(), why.c_str());
  platform::ExitProgram(kExitBadInput);
}

// The options name what is missing, the machine what is present, hence the negations. When both
// mouse options are set, no_mouse wins.
QuietMachine MachineOf(const HeadlessOptions& options) {
  QuietMachine machine;
  machine.driver = !options.no_driver;
  machine.screen = !options.no_vga;
  machine.mouse = options.no_mouse     ? MouseKind::Missing
                  : options.mouse_late ? MouseKind::Late
                                       : MouseKind::Present;
  return machine;
}

}  // namespace

// The base is built first, while the options parameter is still whole; only then is it moved into
// options_. The player reads max_steps from the member, so options_ must stay declared before
// player_.
HeadlessBackend::HeadlessBackend(HeadlessOptions options, Script script)
    : QuietBackend(MachineOf(options)),
      options_(std::move(options)),
      script_(std::move(script)),
      player_(options_.max_steps, [this](const Command& command) { Output(command); }) {}

// Delayed keys are delivered before the limits are tested. The timeout comes before the hang
// guard, so its message is the one shown if both apply; the exit code is the same.
void HeadlessBackend::AfterGraphicsOp() {
  player_.AfterGraphicsOp();
  CheckTimeout();
  if (player_.Hung()) {
    std::fprintf(stderr,
                 "velmora-script: %lld graphics operations without an idle point; stopped\n",
                 player_.StepsSinceIdle());
    platform::ExitProgram(kExitHangGuard);
  }
}

void HeadlessBackend::IdlePoint() {
  const InputPlayer::Idle idle = player_.IdlePoint(now_ms);
  // A log that could not be written ends the run; the driver says which.
  if (platform::Traces().failed != nullptr) platform::ExitProgram(kExitBadInput);
  CheckTimeout();
  // A mouse state's late key or a skipped idle point uses up this call without reading the script.
  if (idle != InputPlayer::Idle::Turn) return;
  Command command;
  // Commands such as snap return false from Play and share the idle point with the next one, so
  // "snap" then "key" both happen here. next_ keeps the place for the next turn.
  while (script_.Read(next_, command)) {
    if (player_.Play(command)) return;
  }
  // Reached once nothing is left to read, even if a final snap was just played: its file is
  // written first, then the run ends.
  platform::ExitProgram(kExitScriptUsedUp);
}

// Called back by the player from Play. A snap named "a" with output folder "out" becomes
// out/a.png, a dump out/a.json.
void HeadlessBackend::Output(const Command& command) {
  const bool snap = command.kind == CommandKind::Snap;
  const std::string file_name = command.name + (snap ? ".png" : ".json");
  std::string bytes, error;
  bool ok = true;
  if (snap) {
    ok = platform::EncodeSnapshot(platform::Screen(), bytes, error);
  } else {
    bytes = options_.state_dump();
  }
  const std::string path = options_.out_dir + "/" + file_name;
  // Writing is skipped after a failed encoding, so error still holds the encoder's reason.
  if (ok) ok = platform::WriteFileSafely(path, bytes, error);
  if (!ok) OutputFailed(script_, command, path, error);
}

void HeadlessBackend::CheckTimeout() {
  // A null timeout means the run has no time limit.
  if (options_.timeout == nullptr || !options_.timeout->Expired()) return;
  std::fputs(TimeoutMessage(options_.timeout_s).c_str(), stderr);
  platform::ExitProgram(kExitHangGuard);
}

std::string TimeoutMessage(long long seconds) {
  return "velmora-script: the run took longer than --timeout " + std::to_string(seconds) +
         " s; stopped\n";
}

}  // namespace headless
