// SPDX-License-Identifier: GPL-2.0-or-later
// The window backend's pure parts: picture placement and pointer mapping, the
// arrow cursor, key translation, the buttons held for a poll, and the timing of
// the speaker's samples.
#include <gtest/gtest.h>

#include <vector>

#include "platform/cursor.h"
#include "platform/framebuffer.h"
#include "platform/sdl/keys.h"
#include "platform/sdl/tone_synth.h"
#include "platform/sdl/viewport.h"

using namespace platform::sdl;
using platform::DrawCursor;
using platform::kCursorFill;
using platform::kCursorOutline;

TEST(Viewport, WholeScaleWhenItFitsAndCentredBorders) {
  struct Case {
    int out_w, out_h, x, y, w, h;
  } cases[] = {
      {640, 480, 0, 0, 640, 480},        // exact
      {1280, 960, 0, 0, 1280, 960},      // exact double
      {1920, 1080, 320, 60, 1280, 960},  // wide desktop: factor 2, borders all round
      {1000, 480, 180, 0, 640, 480},     // wider than 1x but not 2x: no fractional stretch
      {320, 480, 0, 120, 320, 240},      // smaller than the picture: shrunk, aspect kept
      {640, 200, 187, 0, 266, 200},
  };
  for (const Case& c : cases) {
    Viewport v = FitPicture(c.out_w, c.out_h);
    EXPECT_EQ(v.x, c.x) << c.out_w << "x" << c.out_h;
    EXPECT_EQ(v.y, c.y) << c.out_w << "x" << c.out_h;
    EXPECT_EQ(v.w, c.w) << c.out_w << "x" << c.out_h;
    EXPECT_EQ(v.h, c.h) << c.out_w << "x" << c.out_h;
  }
}

TEST(Viewport, StartScaleIsLargestWholeFactorAtLeastOne) {
  EXPECT_EQ(StartScale(1920, 1040), 2);
  EXPECT_EQ(StartScale(2560, 1400), 2);
  EXPECT_EQ(StartScale(3840, 2100), 4);
  EXPECT_EQ(StartScale(1280, 1024), 2);
  EXPECT_EQ(StartScale(1024, 700), 1);
  EXPECT_EQ(StartScale(500, 300), 1);  // too small a desktop still gets a window
}

TEST(Viewport, PointerMapsThroughScaleAndLetterbox) {
  Viewport v = FitPicture(1920, 1080);  // factor 2 at (320, 60)
  int sx = -1, sy = -1;
  WindowToScreen(v, 320, 60, sx, sy);
  EXPECT_EQ(sx, 0);
  EXPECT_EQ(sy, 0);
  WindowToScreen(v, 321, 61, sx, sy);  // same screen pixel
  EXPECT_EQ(sx, 0);
  EXPECT_EQ(sy, 0);
  WindowToScreen(v, 322, 63, sx, sy);
  EXPECT_EQ(sx, 1);
  EXPECT_EQ(sy, 1);
  WindowToScreen(v, 10, 5, sx, sy);  // in the left and top border: edge pixel
  EXPECT_EQ(sx, 0);
  EXPECT_EQ(sy, 0);
  WindowToScreen(v, 1919, 1079, sx, sy);
  EXPECT_EQ(sx, 639);
  EXPECT_EQ(sy, 479);
}

TEST(Viewport, WarpTargetMapsBackToTheSamePixel) {
  for (auto [w, h] : {std::pair{640, 480}, {1920, 1080}, {800, 600}, {333, 777}}) {
    Viewport v = FitPicture(w, h);
    for (auto [x, y] : {std::pair{0, 0}, {639, 479}, {320, 240}, {17, 401}}) {
      int wx, wy, sx, sy;
      ScreenToWindow(v, x, y, wx, wy);
      WindowToScreen(v, wx, wy, sx, sy);
      if (v.w >= platform::kScreenWidth) {
        EXPECT_EQ(sx, x) << w << "x" << h;
        EXPECT_EQ(sy, y) << w << "x" << h;
      } else {  // shrunk: a window pixel covers more than one screen pixel
        EXPECT_NEAR(sx, x, 2) << w << "x" << h;
        EXPECT_NEAR(sy, y, 2) << w << "x" << h;
      }
    }
  }
}

class CursorTest : public ::testing::Test {
 protected:
  std::vector<uint32_t> picture = std::vector<uint32_t>(640 * 480, kBackground);
  static constexpr uint32_t kBackground = 0xFF123456;
  uint32_t At(int x, int y) const { return picture[static_cast<size_t>(y) * 640 + x]; }
  int Changed() const {
    int n = 0;
    for (uint32_t p : picture) n += p != kBackground;
    return n;
  }
};

TEST_F(CursorTest, ArrowTipAtHotSpotWithOutlineAndFill) {
  DrawCursor(picture.data(), 100, 50);
  EXPECT_EQ(At(100, 50), kCursorOutline);  // the tip is the hot spot
  EXPECT_EQ(At(99, 50), kBackground);
  EXPECT_EQ(At(100, 49), kBackground);
  EXPECT_EQ(At(101, 55), kCursorFill);     // inside the arrow
  EXPECT_EQ(At(100, 55), kCursorOutline);  // its left edge
  EXPECT_EQ(At(110, 50), kBackground);     // right of the tip stays
  int drawn = Changed();
  EXPECT_GT(drawn, 60);
  EXPECT_LT(drawn, 200);
}

TEST_F(CursorTest, ClippedAtEveryEdge) {
  // Corners and beyond: nothing outside the picture, no crash under ASan.
  DrawCursor(picture.data(), 639, 479);
  EXPECT_EQ(At(639, 479), kCursorOutline);
  EXPECT_EQ(Changed(), 1);  // only the tip is on the screen
  for (auto [x, y] : {std::pair{-5, -5}, {635, 470}, {-20, 300}, {700, 900}}) {
    DrawCursor(picture.data(), x, y);
  }
  DrawCursor(picture.data(), 0, 0);
  EXPECT_EQ(At(0, 0), kCursorOutline);
}

TEST(Keys, KeyDownTable) {
  struct Case {
    SDL_Keycode sym;
    SDL_Scancode scan;
    Uint16 mod;
    KeyAction::Kind kind;
    int value;
  } cases[] = {
      {SDLK_RETURN, SDL_SCANCODE_RETURN, 0, KeyAction::Code, 13},
      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NUM, KeyAction::Code, 13},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0, KeyAction::Code, 27},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0, KeyAction::Code, 8},
      {SDLK_TAB, SDL_SCANCODE_TAB, 0, KeyAction::Code, 9},
      {SDLK_s, SDL_SCANCODE_S, KMOD_LCTRL, KeyAction::Code, 19},
      {SDLK_a, SDL_SCANCODE_Q, KMOD_RCTRL, KeyAction::Code, 1},  // by the layout's letter
      {SDLK_z, SDL_SCANCODE_Z, KMOD_LCTRL, KeyAction::Code, 26},
      {SDLK_s, SDL_SCANCODE_S, 0, KeyAction::None, 0},                       // letters come as text
      {SDLK_e, SDL_SCANCODE_E, KMOD_LCTRL | KMOD_LALT, KeyAction::None, 0},  // AltGr
      {SDLK_F1, SDL_SCANCODE_F1, 0, KeyAction::Extended, 59},
      {SDLK_F10, SDL_SCANCODE_F10, 0, KeyAction::Extended, 68},
      {SDLK_HOME, SDL_SCANCODE_HOME, 0, KeyAction::Extended, 71},
      {SDLK_UP, SDL_SCANCODE_UP, 0, KeyAction::Extended, 72},
      {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 0, KeyAction::Extended, 73},
      {SDLK_LEFT, SDL_SCANCODE_LEFT, 0, KeyAction::Extended, 75},
      {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 0, KeyAction::Extended, 77},
      {SDLK_END, SDL_SCANCODE_END, 0, KeyAction::Extended, 79},
      {SDLK_DOWN, SDL_SCANCODE_DOWN, KMOD_NUM, KeyAction::Extended,
       80},  // NumLock leaves the arrows alone
      {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 0, KeyAction::Extended, 81},
      {SDLK_INSERT, SDL_SCANCODE_INSERT, 0, KeyAction::Extended, 82},
      {SDLK_DELETE, SDL_SCANCODE_DELETE, 0, KeyAction::Extended, 83},
      // The keypad without NumLock is the cursor block; with it, digits arrive as text.
      {SDLK_KP_8, SDL_SCANCODE_KP_8, 0, KeyAction::Extended, 72},
      {SDLK_KP_2, SDL_SCANCODE_KP_2, 0, KeyAction::Extended, 80},
      {SDLK_KP_9, SDL_SCANCODE_KP_9, 0, KeyAction::Extended, 73},
      {SDLK_KP_3, SDL_SCANCODE_KP_3, 0, KeyAction::Extended, 81},
      {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 0, KeyAction::Extended, 83},
      {SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM, KeyAction::None, 0},
      // The window's own keys never reach the buffer.
      {SDLK_F11, SDL_SCANCODE_F11, 0, KeyAction::ToggleFullscreen, 0},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT, KeyAction::ToggleFullscreen, 0},
      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_RALT, KeyAction::ToggleFullscreen, 0},
      {SDLK_F12, SDL_SCANCODE_F12, 0, KeyAction::Screenshot, 0},
  };
  for (const Case& c : cases) {
    KeyAction a = TranslateKeyDown(c.sym, c.scan, c.mod);
    EXPECT_EQ(a.kind, c.kind) << SDL_GetKeyName(c.sym) << " mod " << c.mod;
    EXPECT_EQ(a.value, c.value) << SDL_GetKeyName(c.sym) << " mod " << c.mod;
  }
}

TEST(Keys, TextKeepsPrintableAsciiOnly) {
  EXPECT_EQ(TranslateText("a"), "a");
  EXPECT_EQ(TranslateText(" "), " ");
  EXPECT_EQ(TranslateText("~"), "~");
  EXPECT_EQ(TranslateText("5"), "5");
  EXPECT_EQ(TranslateText("ab"), "ab");  // several characters at once
  EXPECT_EQ(TranslateText("\xc3\xa9"
                          "1"),
            "1");                                // an e-acute has no code
  EXPECT_EQ(TranslateText("\xe2\x82\xac"), "");  // nor has the euro sign
  EXPECT_EQ(TranslateText("\x7f"), "");
  EXPECT_EQ(TranslateText(nullptr), "");
}

// Tone timing: runs of the square wave measured in the rendered samples.
class ToneSynthTest : public ::testing::Test {
 protected:
  static constexpr int kRate = 48000;
  static constexpr int kBuffer = 512;
  ToneSynth synth{kRate, kBuffer};
  std::vector<int16_t> out;

  void RenderMs(double ms) {
    int n = static_cast<int>(ms * kRate / 1000);
    while (n > 0) {
      int chunk = std::min(n, kBuffer);
      std::vector<int16_t> buf(static_cast<size_t>(chunk));
      synth.Render(buf.data(), chunk);
      out.insert(out.end(), buf.begin(), buf.end());
      n -= chunk;
    }
  }
  // Sign changes between from and to (sample indices).
  int Crossings(size_t from, size_t to) const {
    int n = 0;
    int last = 0;
    for (size_t i = from; i < to && i < out.size(); ++i) {
      int s = out[i] > 0 ? 1 : out[i] < 0 ? -1 : 0;
      if (s != 0 && last != 0 && s != last) ++n;
      if (s != 0) last = s;
    }
    return n;
  }
  size_t FirstSound() const {
    for (size_t i = 0; i < out.size(); ++i)
      if (out[i] != 0) return i;
    return out.size();
  }
  size_t LastSound() const {
    for (size_t i = out.size(); i > 0; --i)
      if (out[i - 1] != 0) return i - 1;
    return 0;
  }
};

TEST_F(ToneSynthTest, PressSoundKeepsItsDurationsWhateverTheBuffer) {
  // As the program plays it: tone 1000 for 15 ms, off, tone 500 for 15 ms, off,
  // all stamped before the audio thread renders anything.
  synth.Schedule(100.0, 1000);
  synth.Schedule(115.0, 0);
  synth.Schedule(115.0, 500);
  synth.Schedule(130.0, 0);
  RenderMs(100);
  size_t start = FirstSound();
  ASSERT_LT(start, out.size());
  EXPECT_EQ(start, static_cast<size_t>(kBuffer));  // one buffer of latency
  const size_t ms = kRate / 1000;
  // 15 periods of 1000 Hz, then 7.5 periods of 500 Hz.
  EXPECT_NEAR(Crossings(start, start + 15 * ms), 29, 1);
  EXPECT_NEAR(Crossings(start + 15 * ms, start + 30 * ms), 15, 1);
  // Ends 30 ms after it began, give or take the fade.
  double length_ms = static_cast<double>(LastSound() - start) / ms;
  EXPECT_NEAR(length_ms, 30.0 + ToneSynth::kRampMs, 0.5);
  EXPECT_TRUE(synth.Silent());
}

TEST_F(ToneSynthTest, FadesInAndOutWithoutAJump) {
  synth.Schedule(0.0, 1000);
  synth.Schedule(20.0, 0);
  RenderMs(60);
  size_t start = FirstSound();
  ASSERT_LT(start, out.size());
  // The first samples are quiet; full amplitude only after the ramp.
  EXPECT_LT(std::abs(out[start]), ToneSynth::kAmplitude / 20);
  int peak = 0;
  for (int16_t s : out) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_EQ(peak, ToneSynth::kAmplitude);
  // And it dies away as gently.
  size_t last = LastSound();
  EXPECT_LT(std::abs(out[last]), ToneSynth::kAmplitude / 20);
}

TEST_F(ToneSynthTest, ChangesStampedLateStillPlayAndTimingRecovers) {
  // The stream anchors on the first change; a later change whose stamp lies
  // before the buffer being rendered starts at once instead of being lost.
  synth.Schedule(0.0, 300);
  RenderMs(40);
  synth.Schedule(5.0, 0);  // stamped long before what has been rendered
  RenderMs(40);
  size_t last = LastSound();
  EXPECT_LT(last, out.size() - static_cast<size_t>(kRate / 1000 * 20));
  EXPECT_TRUE(synth.Silent());
  // A new beep after the silence plays for its own length.
  synth.Schedule(500.0, 1000);
  synth.Schedule(540.0, 0);
  size_t before = out.size();
  RenderMs(200);
  size_t first = before;
  while (first < out.size() && out[first] == 0) ++first;
  ASSERT_LT(first, out.size());
  EXPECT_NEAR(Crossings(first, first + 40 * kRate / 1000), 79, 1);  // 40 periods of 1000 Hz
}
