// SPDX-License-Identifier: GPL-2.0-or-later
// A backend for unit tests: no window, no script; keys and the clock are set by
// the test itself. Installed by NullBackendTest fixtures, on a fresh machine.
#pragma once

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "platform/headless/quiet_backend.h"
#include "platform/machine.h"
#include "toolkit/start_values.h"

// The quiet machine (headless/quiet_backend.h: virtual clock in now_ms, the
// driver, mode and mouse in machine), counting what tests look at.
class NullBackend : public headless::QuietBackend {
 public:
  long long graphics_ops = 0;
  int idle_points = 0;
  int tone_hz = 0;

  void AfterGraphicsOp() override { ++graphics_ops; }
  void IdlePoint() override { ++idle_points; }
  void Tone(int hz) override { tone_hz = hz; }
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
