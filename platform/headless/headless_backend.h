// SPDX-License-Identifier: GPL-2.0-or-later
// The scripted backend: the quiet machine with its input from a parsed script,
// played at the program's idle points by the input player. Snapshots and dumps
// go to the output folder. It ends the program (ExitProgram) when the script is
// used up or the hang guard fires.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/headless/input_player.h"
#include "platform/headless/quiet_backend.h"
#include "platform/headless/script.h"
#include "platform/watchdog.h"

namespace headless {

// Exit codes of the driver itself; the program's own are 0 and 1.
constexpr int kExitBadInput = 2;  // bad command line, script line or output
constexpr int kExitScriptUsedUp = 3;
constexpr int kExitHangGuard = 4;

constexpr long long kDefaultMaxSteps = 20'000'000;

struct HeadlessOptions {
  std::string out_dir = ".";
  bool no_mouse = false;                   // both mouse resets fail
  bool mouse_late = false;                 // the first mouse reset fails, later ones answer
  bool no_vga = false;                     // the 640 x 480 mode cannot be set
  bool no_driver = false;                  // registering the graphics driver fails
  long long max_steps = kDefaultMaxSteps;  // graphics operations between idle points
  // The real-time limit of the whole run, kept from the program's start; the
  // run stops with kExitHangGuard at the first step after it has expired.
  const platform::Watchdog* timeout = nullptr;
  long long timeout_s = 0;  // its seconds, for the message
  // What a dump command writes: the program's state as the program that runs
  // on this backend describes it (velmora-script hands in the courseware's).
  std::function<std::string()> state_dump = [] { return std::string("{}\n"); };
};

// What the run says when --timeout seconds have passed.
std::string TimeoutMessage(long long seconds);

class HeadlessBackend : public QuietBackend {
 public:
  HeadlessBackend(HeadlessOptions options, Script script);
  // The player writes its outputs through this backend.
  HeadlessBackend(const HeadlessBackend&) = delete;
  HeadlessBackend& operator=(const HeadlessBackend&) = delete;

  void AfterGraphicsOp() override;
  void IdlePoint() override;
  void BeforeMouseStatus() override { player_.BeforeMouseStatus(); }

  // For tests of the driver.
  long long IdlePointsSeen() const { return player_.IdlePointsSeen(); }

 private:
  void Output(const Command& command);
  // Ends the run (exit 4) once the timeout's watchdog has expired.
  void CheckTimeout();

  HeadlessOptions options_;
  Script script_;
  Script::Cursor next_;
  InputPlayer player_;
};

}  // namespace headless
