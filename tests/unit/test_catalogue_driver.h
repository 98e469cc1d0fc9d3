// SPDX-License-Identifier: GPL-2.0-or-later
// A scripted null backend for the catalogue and lesson tests: at every idle
// point it runs the next step, which may look at the screen state and then
// types one key, as a user would. Tones are recorded for the sound checks.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/keyboard_feed.h"
#include "tests/unit/null_backend.h"
#include "toolkit/menu.h"
#include "toolkit/navbar.h"
#include "toolkit/session.h"

// Extended keys are typed as 0 followed by their scan code.
enum ScriptKey : int { kUp = 0x148, kLeft = 0x14B, kRight = 0x14D, kDown = 0x150 };

struct ScriptStep {
  std::function<void()> check;  // runs at the idle point, before the key arrives
  int key;                      // a character code, or 0x100 + scan code
};

// The script ran out while the program still waited for input.
struct ScriptEnded : std::runtime_error {
  ScriptEnded() : std::runtime_error("script ended while the program waits") {}
};

class ScriptedBackend : public NullBackend {
 public:
  std::vector<ScriptStep> steps;
  size_t next = 0;
  std::vector<int> tones;         // every tone started since the last idle point
  std::vector<int> tones_before;  // the tones heard before this idle point

  void IdlePoint() override {
    NullBackend::IdlePoint();
    tones_before = tones;
    tones.clear();
    if (next >= steps.size()) throw ScriptEnded();
    const ScriptStep& step = steps[next++];
    if (step.check) step.check();
    if (step.key >= 0x100) {
      platform::PushExtendedKey(static_cast<unsigned char>(step.key - 0x100));
    } else {
      platform::PushKey(static_cast<unsigned char>(step.key));
    }
  }
  void Tone(int hz) override {
    NullBackend::Tone(hz);
    if (hz != 0) tones.push_back(hz);
  }
};

// Starts a session on the scripted backend with the start-up styles in place.
class ScriptedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartFresh(backend);
    StartGraphics();
    SetMenuStyleDefaults();
    SetButtonStyleDefaults();
  }
  void TearDown() override { platform::ResetMachine(); }
  void Then(int key, std::function<void()> check = {}) {
    backend.steps.push_back({std::move(check), key});
  }
  ScriptedBackend backend;
};

// Tone sequences of the sounds, as the speaker plays them.
inline const std::vector<int> kPressTones = {1000, 500};
inline const std::vector<int> kTickLimitTones = {200, 190, 180, 244, 144};
