// Presenting one frame in the window: the picture turned into the window's
// 32-bit pixels through the palette in force, with the mouse cursor drawn
// over it, as the window does before it hands the picture to the screen.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/framebuffer.h"
#include "platform/sdl/cursor.h"
#include "platform/sdl/frame_pixels.h"

namespace {

void BM_PresentFrame(benchmark::State& state) {
  platform::Framebuffer& fb = platform::Screen();
  for (size_t i = 0; i < fb.pixels.size(); ++i) fb.pixels[i] = static_cast<uint8_t>((i * 7 + i / 640) % 16);
  std::vector<uint32_t> argb(fb.pixels.size());
  for (auto _ : state) {
    platform::sdl::FrameToArgb(fb, argb.data());
    platform::sdl::DrawCursor(argb.data(), 320, 240);
    benchmark::DoNotOptimize(argb.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(argb.size() * 4));
  state.SetLabel("palette to ARGB, with the cursor");
}
BENCHMARK(BM_PresentFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
