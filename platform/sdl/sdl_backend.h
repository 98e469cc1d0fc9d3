// The real window: the framebuffer shown in an SDL2 window with the mouse
// driver's cursor over it, keyboard and mouse events into the keyboard buffer
// and the mouse driver, and the speaker on the sound card. Only platform/sdl
// includes SDL.
#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/backend.h"
#include "platform/sdl/tone_synth.h"
#include "platform/sdl/viewport.h"

namespace platform::sdl {

struct WindowOptions {
  bool fullscreen = false;
  int scale = 0;  // whole window scale; 0 = the largest that fits the desktop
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
  void Tone(int hz) override;
  void Wait(int ms) override;
  uint32_t NowMs() override;
  void Pace(double rate_hz) override;
  uint32_t ClockSeed() override;

 private:
  double ClockMs() const;
  void PumpEvents();
  void HandleEvent(const SDL_Event& event);
  void HandleKeyDown(const SDL_KeyboardEvent& key);
  void HandleMouseMotion(int wx, int wy);
  bool PresentIfChanged();
  void ShowOnSurface(bool whole);
  void WaitUntil(double deadline_ms);
  void ToggleFullscreen();
  void UpdateViewport();
  bool OpenAudio();
  void CloseAudio();
  static void AudioCallback(void* userdata, Uint8* stream, int len);

  WindowOptions options_;
  std::chrono::steady_clock::time_point start_;
  bool video_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the window's, valid until the window is resized
  std::vector<uint32_t> argb_;      // the picture with the cursor, 640 x 480
  std::vector<uint32_t> scaled_;    // for surfaces of another pixel format
  Viewport view_;

  // What the window shows now, to present only on a change.
  bool needs_redraw_ = true;
  uint64_t shown_version_ = 0;
  bool shown_cursor_ = false;
  int shown_x_ = -1, shown_y_ = -1;

  // Since the previous idle point: was there an event, did the picture change?
  bool activity_ = true;
  uint64_t version_at_idle_ = 0;

  double present_ms_ = 0;  // how long a present takes, smoothed
  unsigned ops_ = 0;
  double last_service_ms_ = 0;  // last present and event pump
  double next_frame_ms_ = 0;    // deadline of the next animation frame

  bool audio_subsystem_ = false;
  SDL_AudioDeviceID audio_ = 0;
  double synth_idle_since_ms_ = -1;  // when the last tone was silenced; -1 while one sounds
  std::unique_ptr<ToneSynth> synth_;
};

}  // namespace platform::sdl
