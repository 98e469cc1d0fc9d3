// A backend for unit tests: no window, no script; keys and the clock are set by
// the test itself. Installed by NullBackendTest fixtures, on a fresh machine.
#pragma once

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "platform/machine.h"
#include "toolkit/start_values.h"

class NullBackend : public platform::Backend {
 public:
  bool driver_available = true;
  bool screen_available = true;
  bool mouse_answers = true;
  long long graphics_ops = 0;
  int idle_points = 0;
  uint32_t now_ms = 0;
  int tone_hz = 0;

  bool DriverAvailable() override { return driver_available; }
  bool OpenScreen() override { return screen_available; }
  void CloseScreen() override {}
  void AfterGraphicsOp() override { ++graphics_ops; }
  void IdlePoint() override { ++idle_points; }
  bool MouseResetAnswers() override { return mouse_answers; }
  void BeforeMouseStatus() override {}
  void WarpPointer(int, int) override {}
  void Tone(int hz) override { tone_hz = hz; }
  void Wait(int ms) override { now_ms += static_cast<uint32_t>(ms); }
  uint32_t NowMs() override { return now_ms; }
  void Pace(double) override {}
  uint32_t ClockSeed() override { return 12345; }
};

// The machine and the courseware as a fresh process has them (the screen all
// index 0), with the backend installed; a test's fixture starts with this.
inline void StartFresh(platform::Backend& backend) {
  platform::ResetMachine();
  ResetCourseware();
  platform::SetBackend(&backend);
}

// Installs a fresh NullBackend on a fresh machine for each test.
class NullBackendTest : public ::testing::Test {
 protected:
  void SetUp() override { StartFresh(backend); }
  // Frees what the test left in image memory and uninstalls the backend.
  void TearDown() override { platform::ResetMachine(); }
  uint8_t Pixel(int x, int y) const {
    return platform::Screen().pixels[static_cast<size_t>(y) * platform::kScreenWidth + x];
  }
  NullBackend backend;
};
