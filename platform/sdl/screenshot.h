// SPDX-License-Identifier: GPL-2.0-or-later
// F12 in the window: the screen saved as a PNG in the user's pictures folder
// (XDG on Linux, the Known Folder on Windows), named with the date and time to
// the millisecond, and the one-line note that says so over
// the status line. The PNG encoder comes from the entry point. No SDL.
#pragma once

#include <ctime>
#include <memory>
#include <string>

#include "platform/dirty_region.h"
#include "platform/framebuffer.h"

namespace platform::sdl {

// The screen as PNG bytes into png; false with the reason in error.
using EncodePng = bool (*)(const Framebuffer& screen, std::string& png, std::string& error);

// velmora-YYYY-MM-DD-HHMMSS-mmm.png in local time, to the millisecond;
// velmora-...-mmm-N.png for the Nth name tried (N > 1) when that one is taken.
std::string ScreenshotName(long long unix_ms, int number);

// Saves the screen in the pictures folder of this process's user (made when
// missing) under a name of its own, never replacing a file. The line to show
// (at most 80 characters, the file name kept): where it went, or why it did not.
std::string SaveScreenshot(const Framebuffer& screen, EncodePng encode, long long unix_ms);

// A note over the status line's band for a few seconds, added at presentation
// time like the cursor, so the framebuffer (and GetImage) never holds it.
class ScreenNote {
 public:
  static constexpr ScreenRect kBand{0, 467, kScreenWidth, 13};

  // Shows text until until_ms; the band is marked changed in fb.
  void Show(std::string text, double until_ms, Framebuffer& fb);
  // Before a present: a note that has had its time goes, its band marked changed.
  void Tick(double now_ms, Framebuffer& fb);
  // The picture to present: fb itself, or a copy with the note over its band.
  const Framebuffer& Over(const Framebuffer& fb);

 private:
  std::string text_;
  double until_ms_ = 0;
  bool shown_ = false;
  std::unique_ptr<Framebuffer> frame_;
};

}  // namespace platform::sdl
