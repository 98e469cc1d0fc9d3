// The scripted backend: no window and a virtual clock; input comes from a
// parsed script, carried out at the program's idle points. Snapshots and dumps
// go to the output folder. It ends the program (ExitProgram) when the script is
// used up or the hang guard fires.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/script.h"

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
  long long timeout_s = 0;                 // real time the run may take; 0: no limit
  // What a dump command writes: the program's state as the program that runs
  // on this backend describes it (velmora-script hands in the courseware's).
  std::function<std::string()> state_dump = [] { return std::string("{}\n"); };
};

class HeadlessBackend : public platform::Backend {
 public:
  HeadlessBackend(HeadlessOptions options, Script script);

  bool DriverAvailable() override;
  bool OpenScreen() override;
  void CloseScreen() override {}
  void AfterGraphicsOp() override;
  void IdlePoint() override;
  bool MouseResetAnswers() override;
  void BeforeMouseStatus() override;
  void WarpPointer(int, int) override {}
  void Tone(int) override {}
  void Wait(int ms) override;
  uint32_t NowMs() override { return now_ms_; }
  void Pace(double) override {}
  uint32_t ClockSeed() override;

  // For tests of the driver.
  long long IdlePointsSeen() const { return idle_points_; }

 private:
  struct DelayedKey {
    long long ops_left;
    Keystroke key;
  };

  // Runs commands from the script until one ends the turn; false when none is left.
  bool RunTurn();
  void Output(const Command& command);
  // Ends the run (exit 4) once --timeout has passed; looks at the clock now and then.
  void CheckTimeout();

  HeadlessOptions options_;
  Script script_;
  Script::Cursor next_;
  long long idle_points_to_skip_ = 0;
  std::optional<Keystroke> key_with_mouse_;
  std::vector<DelayedKey> delayed_keys_;
  long long steps_since_idle_ = 0;
  long long idle_points_ = 0;
  int mouse_resets_ = 0;
  uint32_t now_ms_ = 0;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  unsigned calls_since_clock_ = 0;
};

// Puts one keystroke into the keyboard buffer.
void PushKeystroke(Keystroke key);

}  // namespace headless
