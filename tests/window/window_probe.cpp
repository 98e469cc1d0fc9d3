// SPDX-License-Identifier: GPL-2.0-or-later
// window_probe: the window backend without the courseware, for its tests. It
// paints colour bands, shows the mouse cursor and reports on standard output
// every key code read ("key N"), mouse status change ("mouse X Y B") and each
// repaint ("paint N"). Keys: 'b' plays the press sound, 'p' paces 30 frames at
// 60 Hz, 'w' waits 2 s in one Delay, 'm' warps the pointer to (100, 100),
// 't' taps a finger at a quarter of the window's width and height, 'h' rests a
// finger in the middle for 700 ms (a long press) and lifts it, 'Q' quits.
// Every key read repaints the screen in the next colour.
#include <cstdio>

#include "platform/framebuffer.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/pacing.h"
#include "platform/program_exit.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/speaker.h"

namespace {

void Paint(int shade) {
  platform::Framebuffer& fb = platform::Screen();
  for (int y = 0; y < platform::kScreenHeight; ++y) {
    for (int x = 0; x < platform::kScreenWidth; ++x) {
      // A band of every colour down the left, the rest in the current shade.
      int colour = x < 64 ? y * 16 / platform::kScreenHeight : shade % 16;
      fb.pixels[static_cast<size_t>(y) * platform::kScreenWidth + x] = static_cast<uint8_t>(colour);
    }
    platform::ActiveBackend().AfterGraphicsOp();
  }
  ++fb.version;
  fb.changed.AddScreen();
  std::printf("paint %d\n", shade % 16);
  std::fflush(stdout);
}

// A touch screen's finger, as the window library would report it.
void Finger(Uint32 type, float x, float y) {
  SDL_Event e{};
  e.tfinger.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = 7;
  e.tfinger.x = x;
  e.tfinger.y = y;
  SDL_PushEvent(&e);
}

int Run(platform::sdl::SdlBackend& backend) {
  if (!backend.OpenScreen()) {
    std::puts("no screen");
    return 1;
  }
  platform::Screen().ega = platform::kDefaultEgaPalette;
  int buttons = 0;
  MouseDriverReset(buttons);
  MouseDriverShow();
  int shade = 1;
  Paint(shade);
  int last_x = -1, last_y = -1, last_b = -1;
  for (;;) {
    int x, y, b;
    MouseDriverStatus(x, y, b);
    if (x != last_x || y != last_y || b != last_b) {
      std::printf("mouse %d %d %d\n", x, y, b);
      std::fflush(stdout);
      last_x = x, last_y = y, last_b = b;
    }
    if (!KeyPressed()) continue;
    int code = static_cast<unsigned char>(ReadKey());
    std::printf("key %d\n", code);
    if (code == 0) {  // an extended key: its scan code follows
      code = 256 + static_cast<unsigned char>(ReadKey());
      std::printf("key %d\n", code - 256);
    }
    std::fflush(stdout);
    if (code == 'Q') return 0;
    if (code == 'b') {
      Sound(1000), Delay(15), NoSound(), Sound(500), Delay(15), NoSound();
    } else if (code == 'p') {
      for (int i = 0; i < 30; ++i) PaceFrame(PaceKind::TitleFrame);
      std::puts("paced");
    } else if (code == 'w') {
      Delay(2000);
      std::puts("waited");
    } else if (code == 'm') {
      MouseDriverSetPosition(100, 100);
    } else if (code == 't') {
      Finger(SDL_FINGERDOWN, 0.25f, 0.25f);
      Finger(SDL_FINGERUP, 0.25f, 0.25f);
    } else if (code == 'h') {
      Finger(SDL_FINGERDOWN, 0.5f, 0.5f);
      Delay(700);
      Finger(SDL_FINGERUP, 0.5f, 0.5f);
    }
    Paint(++shade);
  }
}

}  // namespace

int main(int argc, char** argv) {
  platform::sdl::WindowOptions options;
  if (argc > 1) options.scale = std::atoi(argv[1]);
  platform::sdl::SdlBackend backend(options);
  platform::SetBackend(&backend);
  int code;
  try {
    code = Run(backend);
  } catch (const platform::ProgramExit& exit) {
    code = exit.code;
  }
  std::printf("exit %d\n", code);
  platform::SetBackend(nullptr);
  return code;
}
