// SPDX-License-Identifier: GPL-2.0-or-later
// The boundary between the portable program and a machine: one small interface
// with two implementations, the SDL window (platform/sdl) and the scripted
// headless twin (platform/headless). Everything in platform/ talks to the
// active backend only through this.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

class Backend {
 public:
  virtual ~Backend() = default;

  // Graphics session. RegisterDriver fails when DriverAvailable() is false;
  // OpenScreen() false means the 640 x 480 mode cannot be set.
  virtual bool DriverAvailable() = 0;
  virtual bool OpenScreen() = 0;
  virtual void CloseScreen() = 0;

  // Called once for every graphics operation, after it has drawn.
  virtual void AfterGraphicsOp() = 0;

  // A poll or wait tested the keyboard and found it empty. The window presents
  // and collects events (waiting briefly when nothing happens); the script
  // driver runs its next commands. Keys arrive through PushKey/PushExtendedKey.
  virtual void IdlePoint() = 0;

  // The mouse driver's reset call (function 0): does a driver answer?
  virtual bool MouseResetAnswers() = 0;
  // Before the driver reports its status: the pointer state is brought up to date.
  virtual void BeforeMouseStatus() = 0;
  // A screen starts waiting: presses and releases that have happened are
  // handed to the driver now, so it knows which buttons are already down.
  virtual void CatchUpInput() {}
  // The driver moved the pointer (function 4): move the system pointer too.
  virtual void WarpPointer(int x, int y) = 0;
  // The driver's ranges changed (functions 7 and 8), in screen pixels: where
  // the machine can, the system pointer is kept within them, so that it and the
  // arrow never part; the whole screen frees it.
  virtual void ConfinePointer(int /*x_min*/, int /*y_min*/, int /*x_max*/, int /*y_max*/) {}

  // Speaker: a square tone of hz (0 = silence).
  virtual void Tone(int hz) = 0;
  // Delay: wait ms milliseconds (the window stays live meanwhile).
  virtual void Wait(int ms) = 0;
  // Milliseconds since the program started (virtual time in scripts).
  virtual uint32_t NowMs() = 0;
  // One frame of an animation at rate_hz: wait until the frame is due.
  virtual void Pace(double rate_hz) = 0;
  // The same, but a key, button or finger pressed or let go meanwhile ends
  // the wait at once, so a screen that animates reads its input without
  // waiting out the frame. True when the frame is due; false when input came
  // first, and the next call waits for the same frame. Where input cannot come
  // during a wait (scripts, benchmarks) this is Pace.
  virtual bool PaceUnlessInput(double rate_hz) {
    Pace(rate_hz);
    return true;
  }
  // A value from the clock to seed the random generator.
  virtual uint32_t ClockSeed() = 0;
};

void SetBackend(Backend* backend);
Backend& ActiveBackend();

}  // namespace platform
