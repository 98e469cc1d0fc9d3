// Presenting one frame in the window: the picture turned into the window's
// 32-bit pixels through the palette in force, with the mouse cursor drawn
// over it, and scaled into a window surface at scale 1 and 2, as the window
// does before it hands the surface to the display.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/cursor.h"
#include "platform/framebuffer.h"
#include "platform/sdl/frame_pixels.h"
#include "platform/sdl/viewport.h"

namespace {

void BM_PresentFrame(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  platform::Framebuffer& fb = platform::Screen();
  for (size_t i = 0; i < fb.pixels.size(); ++i) fb.pixels[i] = static_cast<uint8_t>((i * 7 + i / 640) % 16);
  std::vector<uint32_t> argb(fb.pixels.size());
  const platform::sdl::Viewport view = platform::sdl::FitPicture(640 * scale, 480 * scale);
  // Two heap blocks this large both start 16 bytes past a page, which puts
  // every copied row's source and target at the same place in a 4 KB page
  // and costs the copy four times over; the window's surface starts on a page
  // of its own, so the picture is set apart from it here as it is there.
  std::vector<uint32_t> surface(static_cast<size_t>(view.w) * view.h + 16);
  for (auto _ : state) {
    platform::sdl::FrameToArgb(fb, argb.data());
    platform::DrawCursor(argb.data(), 320, 240);
    platform::sdl::ScaleArgb(argb.data(), view, surface.data() + 16, view.w);
    benchmark::DoNotOptimize(surface.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(surface.size() * 4));
  state.SetLabel("palette to the window's pixels, cursor, scaled");
}
BENCHMARK(BM_PresentFrame)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
