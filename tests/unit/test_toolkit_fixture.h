// SPDX-License-Identifier: GPL-2.0-or-later
// A fixture for the toolkit's unit tests: a null backend that records the
// speaker's tones with their times, counts mouse resets and can type keys at
// the program's idle points; each test starts on a fresh machine and courseware.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "null_backend.h"
#include "platform/image_memory.h"
#include "platform/keyboard.h"
#include "platform/mouse_feed.h"
#include "toolkit/menu.h"
#include "toolkit/navbar.h"
#include "toolkit/screen_state.h"
#include "toolkit/session.h"

// Its own namespace: test files share one binary, and other fixtures use the same names.
namespace toolkit_test {

class RecordingBackend : public NullBackend {
 public:
  std::vector<std::pair<uint32_t, int>> tones;  // (time, hz), hz 0 = off
  int resets = 0;
  std::vector<bool> reset_answers;   // answers of the resets in turn; then machine.mouse
  std::function<void(int)> on_idle;  // called with the idle point's number, from 1

  void Tone(int hz) override { tones.emplace_back(now_ms, hz); }
  bool MouseResetAnswers() override {
    ++resets;
    if (resets <= static_cast<int>(reset_answers.size())) return reset_answers[resets - 1];
    return QuietBackend::MouseResetAnswers();
  }
  void IdlePoint() override {
    ++idle_points;
    if (on_idle) on_idle(idle_points);
  }
};

struct Box {
  int x1, y1, x2, y2;
  bool operator==(const Box&) const = default;
};

class ToolkitTest : public ::testing::Test {
 protected:
  // The styles as start-up sets them.
  void SetUp() override {
    StartFresh(backend);
    SetMenuStyleDefaults();
    SetButtonStyleDefaults();
  }
  void TearDown() override { platform::ResetMachine(); }

  // A driver answers and its cursor is shown, as start-up leaves it.
  void InstallMouse() {
    int buttons = 0;
    MouseDriverReset(buttons);
    MousePresent = true;
    MouseDriverShow();
  }
  static void Pointer(int x, int y, int buttons) {
    platform::MousePointerMoved(x, y);
    platform::MouseButtonsChanged(buttons);
  }

  uint8_t Pixel(int x, int y) const {
    return platform::Screen().pixels[static_cast<size_t>(y) * platform::kScreenWidth + x];
  }
  std::vector<uint8_t> Picture() const {
    const auto& px = platform::Screen().pixels;
    return std::vector<uint8_t>(px.begin(), px.end());
  }
  // Pixels of the colour in the rectangle.
  int Count(int colour, int x1, int y1, int x2, int y2) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += Pixel(x, y) == colour;
    return n;
  }
  // The smallest rectangle holding every pixel of the colour.
  Box Extent(int colour) const {
    Box b{640, 480, -1, -1};
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (Pixel(x, y) == colour)
          b = {std::min(b.x1, x), std::min(b.y1, y), std::max(b.x2, x), std::max(b.y2, y)};
    return b;
  }
  // The tones heard, without their times.
  std::vector<int> Tones() const {
    std::vector<int> hz;
    for (const auto& t : backend.tones) hz.push_back(t.second);
    return hz;
  }

  RecordingBackend backend;
};

constexpr char kF1 = 59, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kDown = 80, kPgDn = 81;
constexpr char kEsc = 27, kEnter = 13, kSpace = 32, kCtrlS = 19;

}  // namespace toolkit_test
