// SPDX-License-Identifier: GPL-2.0-or-later
// Whole jobs of the courseware with pacing off: the procedures the screens
// call, run directly on a backend that never waits, so each figure is the
// drawing and computing alone.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <string>

#include "bench/bench_backend.h"
#include "lessons/cloud_renderer.h"
#include "lessons/meson.h"
#include "lessons/nucleus_animation.h"
#include "lessons/title_screen.h"
#include "platform/keyboard_feed.h"
#include "platform/random.h"
#include "shell/topic_page.h"
#include "toolkit/menu.h"
#include "toolkit/session.h"

namespace {

// The fourteen legal states, n = 1..3, 0 <= l < n, |m| <= l.
struct CloudState {
  int16_t n, l, m;
};
constexpr std::array<CloudState, 14> kCloudStates = {{{1, 0, 0},
                                                      {2, 0, 0},
                                                      {2, 1, -1},
                                                      {2, 1, 0},
                                                      {2, 1, 1},
                                                      {3, 0, 0},
                                                      {3, 1, -1},
                                                      {3, 1, 0},
                                                      {3, 1, 1},
                                                      {3, 2, -2},
                                                      {3, 2, -1},
                                                      {3, 2, 0},
                                                      {3, 2, 1},
                                                      {3, 2, 2}}};

void BM_CloudSweep(benchmark::State& state) {
  const CloudState s = kCloudStates[static_cast<size_t>(state.range(0))];
  bench::ResetDrawing();
  ClearScreen();
  for (auto _ : state) DrawElectronCloud(s.n, s.l, s.m);
  state.SetLabel("n=" + std::to_string(s.n) + " l=" + std::to_string(s.l) +
                 " m=" + std::to_string(s.m));
  state.counters["columns"] = CloudSweepEnd;
}
BENCHMARK(BM_CloudSweep)->ArgName("state")->DenseRange(0, 13)->Unit(benchmark::kMillisecond);

// The nucleus animation of the first fission page, from the sprites to the last drop frame.
void BM_FissionAnimation(benchmark::State& state) {
  platform::SetFixedSeed(3);
  bench::ResetDrawing();
  size_t frames = 0;
  for (auto _ : state) {
    bench::Backend().ResetFrames();
    ClearScreen();
    AnimateFission();
    frames = bench::Backend().frame_times.size();
  }
  state.counters["frames"] = static_cast<double>(frames);
  bench::Backend().ResetFrames();
  state.SetLabel("whole animation");
}
BENCHMARK(BM_FissionAnimation)->Unit(benchmark::kMillisecond);

// One frame of an animation that runs until a key: the animation is run for
// the given frames and the time between its first and last frame is divided
// among them, so the set-up before the first frame does not count. The runs
// are fixed in number: each is many frames long.
template <typename Run>
void TimeFrames(benchmark::State& state, int frames, unsigned char key, Run run) {
  double frame_seconds = 0;
  bench::ResetDrawing();
  for (auto _ : state) {
    platform::ClearKeyboard();
    bench::Backend().ResetFrames();
    bench::Backend().KeyFromFrame(frames, key);
    run();
    frame_seconds = bench::Backend().SecondsPerFrame();
    state.SetIterationTime(frame_seconds);
  }
  bench::Backend().ResetFrames();
  platform::ClearKeyboard();
}

void BM_TitleFrame(benchmark::State& state) {
  TimeFrames(state, 200, ' ', [] { ShowTitleScreen(); });
  state.SetLabel("one frame of the pairs' glide");
}
BENCHMARK(BM_TitleFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

void BM_QuarkFrame(benchmark::State& state) {
  platform::SetFixedSeed(3);
  TimeFrames(state, 200, 13, [] {
    int16_t choice = 0;
    ShowMesonStructure(choice);
  });
  state.SetLabel("one frame of quarks and gluons");
}
BENCHMARK(BM_QuarkFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

// The main menu as the shell shows it, then its closing wipe.
void FillMainMenu() {
  MenuItems[1] = "1. QUANTUM MECHANICS";
  MenuItems[2] = "2. ATOMS";
  MenuItems[3] = "3. NUCLEUS";
  MenuItems[4] = "4. ELEMENTARY PARTICLES";
  MenuItems[5] = "5. QUIT";
  MenuCount = 5;
  MenuTitle = "VELMORA";
  MenuSelected = 1;
}

void BM_DrawMenu(benchmark::State& state) {
  bench::ResetDrawing();
  FillMainMenu();
  for (auto _ : state) {
    ClearScreen();
    DrawBanner(MenuTitle, MenuBannerStyle);
    DrawMenu(MenuItems);
  }
  state.SetLabel("banner and five items");
}
BENCHMARK(BM_DrawMenu)->Unit(benchmark::kMicrosecond);

void BM_CloseMenu(benchmark::State& state) {
  bench::ResetDrawing();
  FillMainMenu();
  for (auto _ : state) {
    state.PauseTiming();
    ClearScreen();
    DrawBanner(MenuTitle, MenuBannerStyle);
    DrawMenu(MenuItems);
    state.ResumeTiming();
    CloseMenu();
  }
  state.SetLabel("the closing wipe");
}
BENCHMARK(BM_CloseMenu)->Unit(benchmark::kMicrosecond);

// Every topic page drawn, each left at its first wait by an Esc typed for the
// user; the figures of note are the heaviest page (one that plays an animation)
// and the heaviest still page, which the browser's are set beside.
void BM_TopicPages(benchmark::State& state) {
  platform::SetFixedSeed(3);
  platform::PushKey(' ');
  ReadKey();                       // keys are typed for the user once the program has read one
  double heaviest_ms[2] = {0, 0};  // still, animated
  int heaviest[2] = {0, 0};
  for (auto _ : state) {
    for (int t = 0; t < kTopicCount; ++t) {
      int16_t choice = 0;
      bench::Backend().ResetFrames();
      platform::TypeAfterFirstKey("\x1b");
      const auto start = bench::BenchBackend::Clock::now();
      ShowTopicPage(static_cast<Topic>(t), choice);
      const double ms =
          std::chrono::duration<double, std::milli>(bench::BenchBackend::Clock::now() - start)
              .count();
      const int animated = bench::Backend().frame_times.empty() ? 0 : 1;
      if (ms > heaviest_ms[animated]) {
        heaviest_ms[animated] = ms;
        heaviest[animated] = t;
      }
    }
  }
  state.counters["still_ms"] = heaviest_ms[0];
  state.counters["animated_ms"] = heaviest_ms[1];
  auto title = [](int t) { return std::string(TopicPageFor(static_cast<Topic>(t)).title); };
  state.SetLabel("heaviest: " + title(heaviest[0]) + " / " + title(heaviest[1]));
}
BENCHMARK(BM_TopicPages)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
