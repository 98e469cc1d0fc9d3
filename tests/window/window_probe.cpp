// SPDX-License-Identifier: GPL-2.0-or-later
// window_probe: the window backend without the courseware, for its tests. It
// paints colour bands, shows the mouse cursor and reports on standard output
// every key code read ("key N"), mouse status change ("mouse X Y B") and each
// repaint ("paint N"). Keys: 'b' plays the press sound, 'p' paces 30 frames at
// 60 Hz, 'w' waits 2 s in one Delay, 'm' warps the pointer to (100, 100),
// 't' taps a finger at a quarter of the window's width and height, 'h' rests a
// finger in the middle for 700 ms (a long press) and lifts it, 'x' sends a
// message the X server refuses over a connection left unread until the end
// (see SendRefusedMessage), 'Q' quits. Every key read repaints the screen in
// the next colour.
#include <cstdio>

#include "platform/framebuffer.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/pacing.h"
#include "platform/program_exit.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/speaker.h"

// Last: the X library's names (None, Status, Bool ...) stay out of the headers above.
#include <X11/Xlib.h>

namespace {

// The window library sends its wake-up messages over an X connection of its
// own, which it reads only when it closes it at its shutdown: a wake-up the
// server refused, its window already destroyed, is an X error met then. This
// leaves such a refusal unread on a connection of the probe's, closed once the
// backend has shut down.
::Display* late_refusal = nullptr;

void SendRefusedMessage() {
  if (late_refusal == nullptr) late_refusal = XOpenDisplay(nullptr);
  if (late_refusal == nullptr) return;
  const ::Window gone =
      XCreateSimpleWindow(late_refusal, DefaultRootWindow(late_refusal), 0, 0, 1, 1, 0, 0, 0);
  XDestroyWindow(late_refusal, gone);
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = gone;
  message.xclient.format = 8;
  XSendEvent(late_refusal, gone, False, NoEventMask, &message);
  XFlush(late_refusal);
  std::puts("refused message sent");
}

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
    } else if (code == 'x') {
      SendRefusedMessage();
    }
    Paint(++shade);
  }
}

// The backend from its start to its end, the window library shut down with it.
int RunBackend(const platform::sdl::WindowOptions& options) {
  platform::sdl::SdlBackend backend(options);
  platform::SetBackend(&backend);
  int code;
  try {
    code = Run(backend);
  } catch (const platform::ProgramExit& exit) {
    code = exit.code;
  }
  platform::SetBackend(nullptr);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  platform::sdl::WindowOptions options;
  if (argc > 1) options.scale = std::atoi(argv[1]);
  const int code = RunBackend(options);
  if (late_refusal != nullptr) XCloseDisplay(late_refusal);  // the refusal is read now
  std::printf("exit %d\n", code);
  return code;
}
