// SPDX-License-Identifier: GPL-2.0-or-later
// Faulting in a surface rectangle's pages with one madvise a row, which
// populates the pages for writing and leaves their contents as they are (a
// write of each page would race with the presents drawing into them). Relies
// on Linux 5.14 or later; elsewhere (Windows too) the first present faults
// them in itself.
#include "platform/sdl/surface_pages.h"

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstddef>
#include <cstdint>
#include <system_error>

namespace platform::sdl {

bool FaultInRows(const SurfacePixels& out, const WindowRect& rect, const std::atomic<bool>& stop) {
#if defined(MADV_POPULATE_WRITE)
  if (out.pixels == nullptr || rect.w <= 0 || rect.h <= 0) return true;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto row_bytes =
      static_cast<std::uintptr_t>(rect.w) * static_cast<std::uintptr_t>(out.bytes_per_pixel);
  for (int y = rect.y; y < rect.y + rect.h && !stop.load(std::memory_order_relaxed); ++y) {
    uint8_t* start = out.pixels + static_cast<std::ptrdiff_t>(y) * out.pitch +
                     static_cast<std::ptrdiff_t>(rect.x) * out.bytes_per_pixel;
    // The row's first page begins this many bytes before it.
    const std::uintptr_t into_page = reinterpret_cast<std::uintptr_t>(start) & (page - 1);
    if (madvise(start - into_page, into_page + row_bytes, MADV_POPULATE_WRITE) != 0) return false;
  }
  return true;
#else
  (void)out;
  (void)rect;
  (void)stop;
  return false;
#endif
}

void SurfacePages::Start(const SurfacePixels& out, const WindowRect& rect) {
  Stop();
  stop_ = false;
  try {
    thread_ = std::thread([this, out, rect] { FaultInRows(out, rect, stop_); });
  } catch (const std::system_error&) {
    // No thread to be had: the first present faults the pages in as it writes.
  }
}

void SurfacePages::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

}  // namespace platform::sdl
