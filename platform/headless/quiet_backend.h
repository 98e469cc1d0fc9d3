// SPDX-License-Identifier: GPL-2.0-or-later
// The quiet machine every headless driver and test builds on: no window, no
// sound, a virtual clock that only Delay moves, pacing that never waits, and a
// graphics driver, 640 x 480 mode and mouse driver that are there or not as
// configured. Drivers override the hooks they need (idle points, graphics
// operations, the mouse status) and leave the rest.
#pragma once

#include <cstdint>

#include "platform/backend.h"

namespace headless {

enum class MouseKind {
  Present,
  Missing,  // no reset answers
  Late,     // the first reset fails, later ones answer
};

struct QuietMachine {
  bool driver = true;  // registering the graphics driver succeeds
  bool screen = true;  // the 640 x 480 mode can be set
  MouseKind mouse = MouseKind::Present;
};

class QuietBackend : public platform::Backend {
 public:
  explicit QuietBackend(QuietMachine machine = {}) : machine(machine) {}

  bool DriverAvailable() override { return machine.driver; }
  bool OpenScreen() override { return machine.screen; }
  void CloseScreen() override {}
  void AfterGraphicsOp() override {}
  void IdlePoint() override {}
  bool MouseResetAnswers() override;
  void BeforeMouseStatus() override {}
  void WarpPointer(int, int) override {}
  void Tone(int) override {}
  void Wait(int ms) override;
  uint32_t NowMs() override { return now_ms; }
  void Pace(double) override {}
  // Any value will do; runs that must repeat pass a fixed seed.
  uint32_t ClockSeed() override { return 0x5EED0000u ^ now_ms; }

  // As a fresh process has it: the clock at 0 and the mouse driver not yet reset.
  void Restart();

  QuietMachine machine;
  uint32_t now_ms = 0;
  int mouse_resets = 0;
};

}  // namespace headless
