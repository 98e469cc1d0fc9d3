// What the soak's and the byte-stream fuzzer's backends share: no window, no
// sound, a clock that moves only through Delay, pacing that never waits, and a
// mouse driver that is there, missing, or answers only its second reset.
#pragma once

#include <cstdint>

#include "platform/backend.h"

namespace soak {

enum class MouseKind { Present, Missing, Late };

class QuietBackend : public platform::Backend {
 public:
  bool DriverAvailable() override { return true; }
  bool OpenScreen() override { return true; }
  void CloseScreen() override {}
  bool MouseResetAnswers() override {
    ++mouse_resets_;
    if (mouse_kind_ == MouseKind::Missing) return false;
    return !(mouse_kind_ == MouseKind::Late && mouse_resets_ == 1);
  }
  void WarpPointer(int, int) override {}
  void Tone(int) override {}
  void Wait(int ms) override {
    if (ms > 0) now_ms_ += static_cast<uint32_t>(ms);
  }
  uint32_t NowMs() override { return now_ms_; }
  void Pace(double) override {}
  uint32_t ClockSeed() override { return 0x5EED0000u ^ now_ms_; }

 protected:
  // A fresh process: its clock at 0 and its mouse driver not yet reset.
  void Restart(MouseKind mouse) {
    mouse_kind_ = mouse;
    mouse_resets_ = 0;
    now_ms_ = 0;
  }

 private:
  MouseKind mouse_kind_ = MouseKind::Present;
  int mouse_resets_ = 0;
  uint32_t now_ms_ = 0;
};

}  // namespace soak
