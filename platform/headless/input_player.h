// SPDX-License-Identifier: GPL-2.0-or-later
// What the script's input commands mean, in one place for every driver of the
// headless program (velmora-script, the soak, the byte-stream fuzzer), so that
// what one of them finds replays in the others: keys put in at idle points, a
// key that arrives in the poll that reads its mouse state, keys delayed by a
// count of graphics operations, taps and long presses, idle points let pass,
// the image memory limit, and the hang guard. The driver chooses the commands; the player carries
// them out at the moments the turn rule gives. Relies on the platform's keyboard buffer, mouse
// driver and image memory.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <queue>
#include <vector>

#include "platform/headless/script.h"

namespace headless {

// Puts one keystroke into the keyboard buffer.
void PushKeystroke(Keystroke key);

class InputPlayer {
 public:
  // snap and dump go to output; max_steps graphics operations without an idle
  // point make Hung() true.
  explicit InputPlayer(long long max_steps, std::function<void(const Command&)> output = {});

  enum class Idle {
    MouseKey,  // the key of the last mouse state arrived here instead: the turn is over
    Passing,   // an idle point that `polls` lets pass
    Turn,      // the driver plays commands until one ends the turn
  };
  // While a mouse button is held, an idle point where the program waits (each
  // of the idle points `polls` lets pass) takes this long on the virtual
  // clock, as the window's waiting polls take their time: a held button's
  // repeat comes as it would there. Otherwise only the program's own waits
  // (its sounds' delays) move the clock, so the logs' times stay those.
  static constexpr uint32_t kWaitingIdlePointMs = 10;
  // The backend's IdlePoint begins with this; `clock_ms` is the backend's
  // virtual clock, which the waits move on (also from the turn's Play).
  Idle IdlePoint(uint32_t& clock_ms);

  // Carries out one command; true when it ends the turn (key, mouse, touch,
  // touch-hold, key-after, polls N > 0). The commands of a turn are played at
  // its idle point.
  bool Play(const Command& command);

  // The backend's BeforeMouseStatus: a mouse state's key arrives.
  void BeforeMouseStatus();
  // The backend's AfterGraphicsOp: delayed keys come closer; true when one arrived.
  bool AfterGraphicsOp();
  // The hang guard: max_steps graphics operations since the last idle point.
  bool Hung() const { return steps_since_idle_ >= max_steps_; }
  long long StepsSinceIdle() const { return steps_since_idle_; }
  long long IdlePointsSeen() const { return idle_points_; }

 private:
  // A key-after key, due at a count of graphics operations; keys due at the
  // same operation arrive in the order they were played.
  struct DelayedKey {
    long long due_op;
    unsigned long long order;
    Keystroke key;
    bool operator>(const DelayedKey& other) const {
      return due_op != other.due_op ? due_op > other.due_op : order > other.order;
    }
  };

  uint32_t* clock_ms_ = nullptr;  // the clock of the idle point being played
  long long max_steps_;
  std::function<void(const Command&)> output_;
  long long idle_points_to_skip_ = 0;
  std::optional<Keystroke> key_with_mouse_;
  // The earliest due on top: a graphics operation looks at one key, however
  // many are waiting.
  std::priority_queue<DelayedKey, std::vector<DelayedKey>, std::greater<DelayedKey>> delayed_keys_;
  long long graphics_ops_ = 0;
  unsigned long long keys_delayed_ = 0;
  long long steps_since_idle_ = 0;
  long long idle_points_ = 0;
};

}  // namespace headless
