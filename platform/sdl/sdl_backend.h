// SPDX-License-Identifier: GPL-2.0-or-later
// The real window: the framebuffer shown in an SDL2 window with the mouse
// driver's cursor over it, keyboard and mouse events into the keyboard buffer
// and the mouse driver, and the speaker on the sound card. Only platform/sdl
// includes SDL.
#pragma once

#include <SDL.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/backend.h"
#include "platform/backend_kit.h"
#include "platform/sdl/frame_pixels.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/surface_pages.h"
#include "platform/sdl/tone_synth.h"
#include "platform/sdl/viewport.h"
#include "platform/touch.h"

namespace platform::sdl {

struct WindowOptions {
  bool fullscreen = false;
  int scale = 0;                   // whole window scale; 0 = the largest that fits the desktop
  EncodePng encode_png = nullptr;  // how F12 writes the screen; none: F12 says it cannot
};

class SdlBackend : public Backend {
 public:
  explicit SdlBackend(WindowOptions options);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  bool DriverAvailable() override { return true; }
  bool OpenScreen() override;
  void CloseScreen() override;
  void AfterGraphicsOp() override;
  void IdlePoint() override;
  bool MouseResetAnswers() override { return true; }
  void BeforeMouseStatus() override;
  void CatchUpInput() override;
  void WarpPointer(int x, int y) override;
  void ConfinePointer(int x_min, int y_min, int x_max, int y_max) override;
  void Tone(int hz) override;
  void Wait(int ms) override;
  uint32_t NowMs() override;
  void Pace(double rate_hz) override;
  bool PaceUnlessInput(double rate_hz) override;
  uint32_t ClockSeed() override;

 private:
  double ClockMs() const;
  void SaveScreen();
  void PumpEvents();
  void HandleEvent(const SDL_Event& event);
  void HandleKeyDown(const SDL_KeyboardEvent& key);
  void HandleMouseMotion(int wx, int wy);
  void HandleWindowEvent(Uint8 what);
  void HandleFinger(const SDL_TouchFingerEvent& finger);
  CursorSpot CursorNow() const;
  bool HasNewPicture() const;
  double MsToFrame() const;
  void PresentIfDue();
  void Present();
  void FillBorders(const SurfacePixels& out);
  void RedrawPicture(const Framebuffer& fb, const CursorSpot& cursor, const SurfacePixels& out);
  void FaultInSurface();
  SurfacePixels SurfaceOut() const;
  void UpdateColours();
  int WindowScale(int border_w, int border_h);
  void FitToDesktop();
  void KeepPictureOnDesktop(int title_bar);
  void ReportRefusedScale();
  bool PointerOverWindow() const;
  // Until the deadline, or with until_input until a press comes first.
  void WaitUntil(double deadline_ms, bool until_input = false);
  void ToggleFullscreen();
  void UpdateViewport();
  void ApplyConfinement();
  bool OpenAudio();
  void CloseAudio();
  static void AudioCallback(void* userdata, Uint8* stream, int len);

  WindowOptions options_;
  std::chrono::steady_clock::time_point start_;
  bool video_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the window's, valid until the window is resized
  Viewport view_;
  std::array<int, 4> confine_{0, 0, kScreenWidth - 1, kScreenHeight - 1};  // x, y min; x, y max
  bool confined_ = false;           // the window library keeps the pointer in confine_
  bool fit_pending_ = false;        // the window's frame is not yet known
  bool scale_refused_ = false;      // a --scale too large was asked for
  bool scale_reported_ = false;     // and the line saying so written
  bool window_gone_ = false;        // destroyed by another program
  bool borders_by_server_ = false;  // the X server paints the window's borders black
  SurfacePages pages_;              // a new surface's memory faulted in ahead
  bool surface_new_ = true;         // got since its memory was last faulted in
  bool clear_window_ = false;       // the server to paint the borders again
  LeadingFinger finger_;            // the finger that leads on a touch screen

  // What the window shows now: the picture up to the framebuffer's changes,
  // and the arrow where it was drawn. A whole redraw is needed when the
  // display lost the picture or the window changed its size.
  bool needs_redraw_ = true;
  CursorSpot shown_cursor_;
  bool pointer_inside_ = true;  // over the window: the arrow is drawn
  double last_present_ms_ = -1e9;
  SurfaceColours colours_;  // the palette in the surface's pixel format
  std::array<uint8_t, 16> colours_ega_{};
  Uint32 colours_format_ = 0;

  // Since the previous idle point: was there an event, did the picture change?
  IdleQuiet quiet_;

  unsigned ops_ = 0;
  double last_service_ms_ = 0;  // last event pump
  double next_frame_ms_ = 0;    // deadline of the next animation frame
  bool frame_waiting_ = false;  // a press ended the last frame's wait before its deadline
  bool pressed_ = false;        // a key, button or finger went down or up since asked
  bool show_press_ = false;     // present the next picture at once: it answers a press

  bool audio_subsystem_ = false;
  SDL_AudioDeviceID audio_ = 0;
  double synth_idle_since_ms_ = -1;  // when the last tone was silenced; -1 while one sounds
  std::unique_ptr<ToneSynth> synth_;
  ScreenNote note_;  // what F12 did, over the status line
};

}  // namespace platform::sdl
