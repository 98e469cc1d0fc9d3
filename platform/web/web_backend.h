// SPDX-License-Identifier: GPL-2.0-or-later
// The browser: the framebuffer put on a canvas with the mouse driver's arrow
// over it, keyboard, mouse and touch events from emscripten's html5 callbacks,
// the speaker on Web Audio, and waits that give the page back to the browser
// (Asyncify). Only platform/web includes emscripten headers.
#pragma once

#include <emscripten/html5.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/backend_kit.h"
#include "platform/cursor.h"
#include "platform/dirty_region.h"
#include "platform/mouse_feed.h"
#include "platform/touch.h"
#include "platform/web/web_keys.h"

namespace platform::web {

class WebBackend : public Backend {
 public:
  WebBackend();
  ~WebBackend() override;
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;

  bool DriverAvailable() override { return true; }
  bool OpenScreen() override;
  void CloseScreen() override;
  void AfterGraphicsOp() override;
  void IdlePoint() override;
  bool MouseResetAnswers() override { return true; }
  void BeforeMouseStatus() override {}
  // A page cannot move the system pointer; the drawn arrow follows the driver.
  void WarpPointer(int, int) override {}
  void Tone(int hz) override;
  void Wait(int ms) override;
  uint32_t NowMs() override;
  void Pace(double rate_hz) override;
  uint32_t ClockSeed() override;

  // The screen's text for screen readers, asked for when the picture has
  // changed; the page is told once it has stayed the same for kReaderSettleMs.
  void SetScreenText(std::function<std::string()> text) { screen_text_ = std::move(text); }
  static constexpr double kReaderSettleMs = 250;

  // From the event callbacks.
  bool KeyDown(const EmscriptenKeyboardEvent& key);  // true: the browser's use is stopped
  void MouseButton(bool down, int button, long client_x, long client_y);
  void MouseMoved(long client_x, long client_y);
  void Touch(int event_type, const EmscriptenTouchEvent& touch);
  void Blurred();
  // The program waits at a poll now: a key sent now is seen by it.
  bool at_idle_point() const { return at_idle_point_; }
  unsigned idle_points() const { return idle_points_; }
  // From the last input to the idle point after it, less the time spent
  // waiting (delays, frames, turns given to the page): drawing and computing.
  double last_response_ms() const { return last_response_ms_; }

 private:
  double ClockMs() const;
  void Activity();
  bool PresentIfChanged();
  void ConvertRect(const ScreenRect& r);
  bool Key(const WebKey& key, bool repeat);
  void TakeEarlyKey();
  void UpdateReader();
  double MsToReader() const;
  void WaitUntil(double deadline_ms);
  void YieldToPage();

  double start_ms_ = 0;
  bool open_ = false;
  std::vector<uint32_t> rgba_;  // the picture with the cursor, 640 x 480

  // What the canvas shows now, to present only what changed.
  bool shown_any_ = false;
  CursorSpot shown_cursor_;
  std::array<uint32_t, 16> colours_{};  // the palette as RGBA words
  std::array<uint8_t, 16> colours_ega_{};

  // Since the previous idle point: was there an event, did the picture change?
  IdleQuiet quiet_;

  double last_yield_ms_ = 0;
  double next_frame_ms_ = 0;
  unsigned ops_ = 0;
  bool at_idle_point_ = false;
  unsigned idle_points_ = 0;
  double input_at_ms_ = -1;  // an input not yet answered by an idle point
  double waited_ms_ = 0;
  double last_response_ms_ = 0;
  int buttons_down_ = 0;
  ClickCounter clicks_;  // the page's events carry no click count
  LeadingFinger finger_;

  bool embedded_ = false;  // in a frame of another page
  // Keys typed while the page loaded wait to be taken; once none is left, none
  // comes later (the page queues keys only until the program listens).
  bool early_keys_ = true;

  std::function<std::string()> screen_text_;
  uint64_t reader_version_ = ~uint64_t{0};  // the picture the text was read from
  std::string reader_pending_;              // the text now, since reader_since_ms_
  double reader_since_ms_ = 0;
  std::string reader_told_;  // what the page was last given
};

// The running backend's at_idle_point(), idle_points() and last_response_ms(),
// for the page's tests and measurements.
bool AtIdlePoint();
unsigned IdlePointsSoFar();
double LastResponseMs();

}  // namespace platform::web
