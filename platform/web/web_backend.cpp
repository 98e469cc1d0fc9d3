// SPDX-License-Identifier: GPL-2.0-or-later
// The browser backend: presentation on change at the program's polls, waits and
// frames (never in the middle of drawing, so the page shows only whole
// pictures), events through html5 callbacks whenever the program gives the
// page back (then and every 16 ms of drawing), idle waits that end at the first
// event, and tones on the page's oscillator.
#include "platform/web/web_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "platform/backend_kit.h"
#include "platform/cursor.h"
#include "platform/framebuffer.h"
#include "platform/keyboard_feed.h"
#include "platform/mouse_feed.h"
#include "platform/pacing.h"
#include "platform/web/reader_text.h"
#include "platform/web/web_keys.h"

extern "C" {
// velmora_page.js
int velmora_page_open();
void velmora_page_listening();
int velmora_page_embedded();
int velmora_early_key(char* key, char* code, int size);
void velmora_page_reader(const char* all, const char* news);
void velmora_put_rgba(const uint32_t* rgba, int x, int y, int w, int h);
int velmora_screen_x(long client_x);
int velmora_screen_y(long client_y);
void velmora_toggle_fullscreen();
void velmora_wake();
void velmora_audio_start();
void velmora_tone(int hz);
}

namespace platform::web {
namespace {

constexpr double kFrameMs = 16.0;  // the page never goes longer without a turn
constexpr unsigned kOpsPerClockCheck = 128;
// An idle poll with nothing new waits this long for an event, longer after
// many quiet polls in a row: nothing in a poll reads the clock.
constexpr int kIdleWaitMs = 20;
constexpr int kLongIdleWaitMs = 250;
constexpr int kQuietPollsBeforeLongWait = 50;

// The page gets a turn (events, painting) and the program goes on at once:
// a message to itself comes back sooner than a timer, which browsers hold
// back to 4 ms when timers follow each other.
EM_ASYNC_JS(void, velmora_yield, (), {
  await new Promise(function(resolve) {
    var channel = new MessageChannel();
    channel.port1.onmessage = function() { resolve(); };
    channel.port2.postMessage(0);
  });
});

// Waits up to ms milliseconds; an input event (velmora_wake) ends it early.
EM_ASYNC_JS(void, velmora_wait_event, (int ms), {
  var v = Module.velmora;
  await new Promise(function(resolve) {
    var timer = setTimeout(resolve, ms);
    v.wake = function() {
      clearTimeout(timer);
      resolve();
    };
  });
  v.wake = null;
});

WebBackend* self = nullptr;  // the callbacks' way back

int ButtonBit(int button) {
  switch (button) {
    case 0:
      return kLeftButtonBit;
    case 1:
      return kMiddleButtonBit;
    case 2:
      return kRightButtonBit;
    default:
      return 0;
  }
}

EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* e, void*) { return self->KeyDown(*e); }

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    self->MouseMoved(e->clientX, e->clientY);
    return false;
  }
  self->MouseButton(type == EMSCRIPTEN_EVENT_MOUSEDOWN, e->button, e->clientX, e->clientY);
  return type == EMSCRIPTEN_EVENT_MOUSEDOWN;  // no text selection, no focus change
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
  self->Touch(type, *e);
  // Stopped at its end, a touch makes up no mouse events; its start and moves
  // are left to the browser, so that two fingers zoom the page (the canvas's
  // touch-action allows nothing else: no scrolling).
  return type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void*) {
  self->Blurred();
  return false;
}

}  // namespace

bool AtIdlePoint() { return self != nullptr && self->at_idle_point(); }
unsigned IdlePointsSoFar() { return self != nullptr ? self->idle_points() : 0; }
double LastResponseMs() { return self != nullptr ? self->last_response_ms() : 0; }

WebBackend::WebBackend() : start_ms_(emscripten_get_now()) { self = this; }

WebBackend::~WebBackend() {
  WebBackend::CloseScreen();
  self = nullptr;
}

double WebBackend::ClockMs() const { return emscripten_get_now() - start_ms_; }
uint32_t WebBackend::NowMs() { return static_cast<uint32_t>(ClockMs()); }

uint32_t WebBackend::ClockSeed() {
  const double ms = emscripten_date_now();
  return static_cast<uint32_t>(std::fmod(ms, 4294967296.0));
}

bool WebBackend::OpenScreen() {
  if (open_) return true;
  if (velmora_page_open() == 0) return false;
  open_ = true;
  rgba_.assign(static_cast<size_t>(kScreenWidth) * kScreenHeight, 0xFF000000u);
  const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  emscripten_set_keydown_callback(window, nullptr, true, OnKeyDown);
  emscripten_set_mousedown_callback("#canvas", nullptr, true, OnMouse);
  // Releases and moves outside the canvas count too: a button let go beside
  // it is up, and the pointer stops at the edge.
  emscripten_set_mouseup_callback(window, nullptr, true, OnMouse);
  emscripten_set_mousemove_callback(window, nullptr, true, OnMouse);
  for (auto set :
       {emscripten_set_touchstart_callback_on_thread, emscripten_set_touchmove_callback_on_thread,
        emscripten_set_touchend_callback_on_thread,
        emscripten_set_touchcancel_callback_on_thread}) {
    set("#canvas", nullptr, false, OnTouch, EM_CALLBACK_THREAD_CONTEXT_CALLING_THREAD);
  }
  emscripten_set_blur_callback(window, nullptr, true, OnBlur);
  embedded_ = velmora_page_embedded() != 0;
  velmora_page_listening();
  shown_any_ = false;
  PresentIfChanged();
  return true;
}

void WebBackend::CloseScreen() {
  if (!open_) return;
  emscripten_html5_remove_all_event_listeners();
  open_ = false;
}

void WebBackend::Activity() {
  quiet_.Activity();
  if (input_at_ms_ < 0) {
    input_at_ms_ = ClockMs();
    waited_ms_ = 0;
  }
  velmora_wake();
}

bool WebBackend::KeyDown(const EmscriptenKeyboardEvent& e) {
  velmora_audio_start();
  return Key({e.key, e.code, e.ctrlKey != 0, e.altKey != 0, e.metaKey != 0, embedded_},
             e.repeat != 0);
}

bool WebBackend::Key(const WebKey& key, bool repeat) {
  const WebKeyAction action = TranslateWebKey(key);
  if (action.kind == WebKeyAction::None) return false;
  if (!FeedKey(action) && action.kind == WebKeyAction::ToggleFullscreen && !repeat) {
    velmora_toggle_fullscreen();
  }
  Activity();
  return action.take;
}

// The keys typed while the program loaded are given to it one an idle point:
// each when the program waits for a key again after the one before, so that
// none is flushed by a screen that is still being drawn.
void WebBackend::TakeEarlyKey() {
  char key[32], code[32];
  const int flags = velmora_early_key(key, code, sizeof key);
  if (flags == 0) {
    early_keys_ = false;
    return;
  }
  Key({key, code, (flags & 2) != 0, (flags & 4) != 0, (flags & 8) != 0, embedded_},
      (flags & 16) != 0);
}

// The page's screen-reader region follows the screen's text once the text
// has settled: a selection run through quickly, or an animation's readouts,
// are not read out step by step.
void WebBackend::UpdateReader() {
  if (!screen_text_) return;
  const uint64_t version = Screen().version;
  if (version != reader_version_) {
    reader_version_ = version;
    std::string text = screen_text_();
    if (text != reader_pending_) {
      reader_pending_ = std::move(text);
      reader_since_ms_ = ClockMs();
    }
  }
  if (reader_pending_ == reader_told_ || MsToReader() > 0) return;
  const std::string news = ReaderNews(reader_told_, reader_pending_);
  velmora_page_reader(reader_pending_.c_str(), news.c_str());
  reader_told_ = reader_pending_;
}

// Milliseconds until the text now is due at the page; -1 when nothing is.
double WebBackend::MsToReader() const {
  if (!screen_text_ || reader_pending_ == reader_told_) return -1;
  return std::max(0.0, reader_since_ms_ + kReaderSettleMs - ClockMs());
}

void WebBackend::MouseButton(bool down, int button, long client_x, long client_y) {
  const int bit = ButtonBit(button);
  if (down) velmora_audio_start();
  if (!down && (buttons_down_ & bit) == 0) return;  // pressed elsewhere on the page
  MouseMoved(client_x, client_y);
  buttons_down_ = down ? (buttons_down_ | bit) : (buttons_down_ & ~bit);
  if (down) {
    MouseButtonPressed(bit, clicks_.Press(Mouse().arrow_x, Mouse().arrow_y, NowMs()));
  } else {
    MouseButtonReleased(bit);
  }
  Activity();
}

void WebBackend::MouseMoved(long client_x, long client_y) {
  MousePointerMoved(velmora_screen_x(client_x), velmora_screen_y(client_y));
  Activity();
}

void WebBackend::Touch(int event_type, const EmscriptenTouchEvent& e) {
  if (event_type == EMSCRIPTEN_EVENT_TOUCHSTART) velmora_audio_start();
  const double now = ClockMs();
  for (int i = 0; i < e.numTouches; ++i) {
    const EmscriptenTouchPoint& point = e.touches[i];
    if (!point.isChanged) continue;
    const int x = velmora_screen_x(point.clientX), y = velmora_screen_y(point.clientY);
    if (event_type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      finger_.Down(point.identifier, x, y, now);
    } else if (event_type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
      finger_.Move(point.identifier, x, y, now);
    } else if (event_type == EMSCRIPTEN_EVENT_TOUCHEND) {
      finger_.Up(point.identifier, x, y, now);
    } else {
      finger_.Cancel(point.identifier);
    }
  }
  Activity();
}

void WebBackend::Blurred() {
  // Releases outside the page never arrive: what was held is let go.
  for (int bit : {kLeftButtonBit, kRightButtonBit, kMiddleButtonBit}) {
    if (buttons_down_ & bit) MouseButtonReleased(bit);
  }
  buttons_down_ = 0;
  finger_.CancelAny();
  Activity();
}

// What changed since the last present, and the arrow's old and new boxes
// when it moved, appeared or went: converted to RGBA bytes (red first in
// memory) and put on the canvas rectangle by rectangle; all of it the first time.
bool WebBackend::PresentIfChanged() {
  if (!open_) return false;
  Framebuffer& fb = Screen();
  const CursorSpot cursor = CursorOfMouse();
  if (shown_any_ && !PictureChanged(shown_cursor_, cursor)) return false;

  if (!shown_any_ || fb.ega != colours_ega_) {
    for (size_t i = 0; i < colours_.size(); ++i) {
      const Rgb rgb = EgaToRgb(fb.ega[i]);
      colours_[i] = 0xFF000000u | (uint32_t{rgb.b} << 16) | (uint32_t{rgb.g} << 8) | rgb.r;
    }
    colours_ega_ = fb.ega;
  }
  PresentRects rects;
  size_t n = 1;
  if (shown_any_) {
    n = ChangedRects(fb.changed, shown_cursor_, cursor, rects);
  } else {
    rects[0] = ScreenRect{0, 0, kScreenWidth, kScreenHeight};
  }
  for (size_t i = 0; i < n; ++i) ConvertRect(rects[i]);
  if (cursor.shown) DrawCursor(rgba_.data(), cursor.x, cursor.y);
  for (size_t i = 0; i < n; ++i) {
    const ScreenRect& r = rects[i];
    if (r.w > 0 && r.h > 0) velmora_put_rgba(rgba_.data(), r.x, r.y, r.w, r.h);
  }
  fb.changed.Clear();
  shown_any_ = true;
  shown_cursor_ = cursor;
  return true;
}

void WebBackend::ConvertRect(const ScreenRect& r) {
  const Framebuffer& fb = Screen();
  for (int y = r.y; y < r.Bottom(); ++y) {
    const size_t row = static_cast<size_t>(y) * kScreenWidth;
    for (int x = r.x; x < r.Right(); ++x) rgba_[row + x] = colours_[fb.pixels[row + x] & 15];
  }
}

void WebBackend::YieldToPage() {
  const double from = ClockMs();
  velmora_yield();
  last_yield_ms_ = ClockMs();
  waited_ms_ += last_yield_ms_ - from;
}

void WebBackend::AfterGraphicsOp() {
  if (++ops_ % kOpsPerClockCheck != 0) return;
  if (ClockMs() - last_yield_ms_ < kFrameMs) return;
  YieldToPage();
}

void WebBackend::IdlePoint() {
  ++idle_points_;
  Screen().picture_begun = false;  // what the program waits on is whole
  // The first idle point after an input: the program has done what it did.
  if (input_at_ms_ >= 0) {
    last_response_ms_ = ClockMs() - input_at_ms_ - waited_ms_;
    input_at_ms_ = -1;
  }
  PresentIfChanged();
  UpdateReader();
  if (early_keys_) TakeEarlyKey();
  const bool quiet = quiet_.Take(Screen().version);
  at_idle_point_ = true;
  if (!quiet) {
    YieldToPage();
    at_idle_point_ = false;
    return;
  }
  int wait_ms = quiet_.run() > kQuietPollsBeforeLongWait ? kLongIdleWaitMs : kIdleWaitMs;
  // A finger resting on the screen becomes a long press on time.
  const double to_long_press = finger_.gesture().MsToLongPress(ClockMs());
  if (to_long_press >= 0)
    wait_ms = std::min(wait_ms, static_cast<int>(std::ceil(to_long_press)) + 1);
  const double to_reader = MsToReader();
  if (to_reader >= 0) wait_ms = std::min(wait_ms, static_cast<int>(std::ceil(to_reader)) + 1);
  velmora_wait_event(wait_ms);
  at_idle_point_ = false;
  finger_.gesture().Tick(ClockMs());
  PresentIfChanged();
  UpdateReader();
  last_yield_ms_ = ClockMs();
}

void WebBackend::WaitUntil(double deadline_ms) {
  if (!Screen().picture_begun) PresentIfChanged();  // a cleared screen's picture waits for its end
  const double from = ClockMs();
  for (double left = deadline_ms - ClockMs(); left > 0; left = deadline_ms - ClockMs()) {
    emscripten_sleep(static_cast<unsigned>(std::ceil(left)));
    finger_.gesture().Tick(ClockMs());
  }
  last_yield_ms_ = ClockMs();
  waited_ms_ += last_yield_ms_ - from;
}

void WebBackend::Wait(int ms) { WaitUntil(ClockMs() + ms); }

// A frame of an animation ends here: it is whole.
void WebBackend::Pace(double rate_hz) {
  Screen().picture_begun = false;
  WaitUntil(NextFrameMs(next_frame_ms_, ClockMs(), rate_hz));
}

void WebBackend::Tone(int hz) { velmora_tone(hz); }

}  // namespace platform::web
