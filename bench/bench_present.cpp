// SPDX-License-Identifier: GPL-2.0-or-later
// Presenting in the window: the screen's changed rectangles turned into the
// window surface's 32-bit pixels through the palette, with the arrow, scaled,
// at scales 1 to 4 (what the window does before it hands the rectangles to
// the display): the whole picture (an expose or a resize), the changes of a
// real title screen frame, and a pointer move (the arrow's old and new boxes).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_backend.h"
#include "lessons/title_screen.h"
#include "platform/framebuffer.h"
#include "platform/keyboard_feed.h"
#include "platform/sdl/frame_pixels.h"
#include "platform/sdl/viewport.h"

namespace {

using platform::CursorSpot;
using platform::ScreenRect;

platform::sdl::SurfaceColours Colours() {
  platform::sdl::SurfaceColours c;
  for (size_t i = 0; i < 16; ++i) {
    const platform::Rgb rgb = platform::EgaToRgb(platform::kDefaultEgaPalette[i]);
    c.palette[i] = 0xFF000000u | (uint32_t{rgb.r} << 16) | (uint32_t{rgb.g} << 8) | rgb.b;
  }
  c.outline = 0xFF000000u;
  c.fill = 0xFFFFFFFFu;
  return c;
}

// A window surface at a whole scale. Two heap blocks this large both start 16
// bytes past a page, which puts every copied row's source and target at the
// same place in a 4 KB page and costs the copy four times over; the window's
// surface starts on a page of its own, so it is set apart here as it is there.
struct Surface {
  explicit Surface(int scale)
      : view(platform::sdl::FitPicture(640 * scale, 480 * scale)),
        memory(static_cast<size_t>(view.w) * view.h * 4 + 64) {}
  platform::sdl::SurfacePixels Pixels() { return {memory.data() + 64, view.w * 4, 4}; }
  platform::sdl::Viewport view;
  std::vector<uint8_t> memory;
};

// Presents each list of rectangles in turn, one list an iteration.
void PresentEach(benchmark::State& state, const std::vector<std::vector<ScreenRect>>& frames,
                 const std::vector<CursorSpot>& cursors) {
  Surface surface(static_cast<int>(state.range(0)));
  const platform::sdl::SurfaceColours colours = Colours();
  const platform::Framebuffer& fb = platform::Screen();
  size_t i = 0, pixels = 0;
  for (auto _ : state) {
    for (const ScreenRect& r : frames[i]) {
      platform::sdl::ShowScreenRect(fb, colours, r, surface.view, cursors[i], surface.Pixels());
      pixels += static_cast<size_t>(r.Area());
    }
    benchmark::DoNotOptimize(surface.memory.data());
    benchmark::ClobberMemory();
    i = (i + 1) % frames.size();
  }
  state.counters["screen_pixels"] =
      benchmark::Counter(static_cast<double>(pixels) / static_cast<double>(state.iterations()));
}

void BM_PresentFrame(benchmark::State& state) {
  platform::Framebuffer& fb = platform::Screen();
  for (size_t i = 0; i < fb.pixels.size(); ++i)
    fb.pixels[i] = static_cast<uint8_t>((i * 7 + i / 640) % 16);
  PresentEach(state, {{ScreenRect{0, 0, 640, 480}}}, {CursorSpot{true, 320, 240}});
  state.SetLabel("the whole picture, with the arrow");
}
BENCHMARK(BM_PresentFrame)->ArgName("scale")->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

// The changed rectangles of 100 frames of the title screen's glide, as the
// graphics operations marked them.
std::vector<std::vector<ScreenRect>> TitleFrames() {
  std::vector<std::vector<ScreenRect>> frames;
  platform::Framebuffer& fb = platform::Screen();
  platform::ClearKeyboard();
  bench::Backend().ResetFrames();
  bench::Backend().KeyFromFrame(101, ' ');
  bench::Backend().on_frame = [&frames, &fb] {
    if (bench::Backend().frame_times.size() > 1)
      frames.emplace_back(fb.changed.begin(), fb.changed.end());
    fb.changed.Clear();
  };
  ShowTitleScreen();
  bench::Backend().on_frame = nullptr;
  bench::Backend().ResetFrames();
  platform::ClearKeyboard();
  return frames;
}

void BM_PresentTitleFrame(benchmark::State& state) {
  static const std::vector<std::vector<ScreenRect>> frames = TitleFrames();
  PresentEach(state, frames, std::vector<CursorSpot>(frames.size()));
  state.SetLabel("what a title frame changed");
}
BENCHMARK(BM_PresentTitleFrame)->ArgName("scale")->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

// The arrow moved by a few pixels: its old box and its new one.
void BM_PresentPointerMove(benchmark::State& state) {
  std::vector<std::vector<ScreenRect>> frames;
  std::vector<CursorSpot> cursors;
  for (int k = 0; k < 16; ++k) {
    const CursorSpot was{true, 300 + 3 * k, 200 + 2 * k}, now{true, 303 + 3 * k, 202 + 2 * k};
    frames.push_back({platform::CursorBox(was), platform::CursorBox(now)});
    cursors.push_back(now);
  }
  PresentEach(state, frames, cursors);
  state.SetLabel("the arrow's old and new boxes");
}
BENCHMARK(BM_PresentPointerMove)->ArgName("scale")->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
