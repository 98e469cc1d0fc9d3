// SPDX-License-Identifier: GPL-2.0-or-later
// Faults in the memory of a new window surface's picture rectangle on a
// thread of its own: the first writes to fresh shared memory cost a page fault
// every 4 KB (a full screen's picture is some 5 000 of them, tens of
// milliseconds), and with the pages taken ahead of the writes the first
// present's bands reach the display while later ones are still being faulted
// in. Pages outside the rectangle are left alone; the contents are unchanged.
#pragma once

#include <atomic>
#include <thread>

#include "platform/sdl/frame_pixels.h"
#include "platform/sdl/viewport.h"

namespace platform::sdl {

class SurfacePages {
 public:
  SurfacePages() = default;
  SurfacePages(const SurfacePages&) = delete;
  SurfacePages& operator=(const SurfacePages&) = delete;
  ~SurfacePages() { Stop(); }

  // Starts on the rows of rect (window pixels) of out, from the top. The
  // surface may be written meanwhile: faulting in keeps what a page holds.
  void Start(const SurfacePixels& out, const WindowRect& rect);
  // Ends it where it is: call before the surface is freed.
  void Stop();

 private:
  std::thread thread_;
  std::atomic<bool> stop_{false};
};

// The work itself on the calling thread, row by row until stop is set.
// False where the kernel cannot fault pages in for writing without writing.
bool FaultInRows(const SurfacePixels& out, const WindowRect& rect, const std::atomic<bool>& stop);

}  // namespace platform::sdl
