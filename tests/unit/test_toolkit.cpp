// SPDX-License-Identifier: GPL-2.0-or-later
// The graphics session and drawing helpers: start-up and its failure paths,
// the one save slot, the sounds, arrow heads, frames, lines, styled text and
// the mouse wrappers without a driver.
#include <cstdio>
#include <string>

#include "platform/keyboard_feed.h"
#include "platform/program_exit.h"
#include "platform/trace.h"
#include "test_toolkit_fixture.h"

namespace {

using namespace toolkit_test;

using Events = std::vector<std::pair<uint32_t, int>>;

struct SoundCase {
  const char* name;
  void (*play)();
  Events events;  // (time, hz) from t = 0
};

const SoundCase kSounds[] = {
    {"press", SoundPress, {{0, 1000}, {15, 0}, {15, 500}, {30, 0}}},
    {"refuse", SoundRefuse, {{0, 300}, {40, 0}}},
    {"tick", SoundTick, {{0, 200}, {2, 190}, {4, 180}, {6, 0}}},
    {"limit", SoundLimit, {{0, 244}, {70, 144}, {130, 0}}},
};

TEST_F(ToolkitTest, SoundsPlayTheirTonesAndTimesOnlyWhileSoundIsOn) {
  for (const SoundCase& sound : kSounds) {
    backend.tones.clear();
    backend.now_ms = 0;
    SoundOn = true;
    sound.play();
    EXPECT_EQ(backend.tones, sound.events) << sound.name;
    backend.tones.clear();
    SoundOn = false;
    sound.play();
    EXPECT_TRUE(backend.tones.empty()) << sound.name << " with sound off";
    EXPECT_EQ(backend.now_ms, sound.events.back().first) << sound.name << " waited silently";
  }
}

struct ArrowCase {
  const char* name;
  void (*draw)(int, int, int, int);
  int length;
  Box extent;  // tail at (100, 100)
};

// Heads: length 14 gives 4, 30 gives 8 (7.5 rounded up), 40 is held at 8, 4 raised to 2.
// Thick lines widen across their run, so each head shows one pixel beyond its
// points across the shaft.
const ArrowCase kArrows[] = {
    {"right 14", DrawArrowRight, 14, {100, 96, 114, 104}},
    {"right 30", DrawArrowRight, 30, {100, 92, 130, 108}},
    {"left 40", DrawArrowLeft, 40, {60, 92, 100, 108}},
    {"left 4", DrawArrowLeft, 4, {96, 98, 100, 102}},
    {"up 14", DrawArrowUp, 14, {95, 86, 105, 100}},
    {"up 30", DrawArrowUp, 30, {91, 70, 109, 100}},
    {"down 40", DrawArrowDown, 40, {91, 100, 109, 140}},
    {"down 4", DrawArrowDown, 4, {97, 100, 103, 104}},
};

TEST_F(ToolkitTest, ArrowHeadsScaleWithTheShaftWithinTwoToEight) {
  for (const ArrowCase& arrow : kArrows) {
    platform::Screen().pixels.fill(0);
    arrow.draw(100, 100, arrow.length, 4);
    Box got = Extent(4);
    EXPECT_EQ(got, arrow.extent) << arrow.name << ": extent x " << got.x1 << ".." << got.x2
                                 << ", y " << got.y1 << ".." << got.y2;
    EXPECT_EQ(GetColor(), 4) << arrow.name << " leaves its colour set";
    LineSettingsType line{};
    GetLineSettings(line);
    EXPECT_EQ(line.Thickness, ThickWidth) << arrow.name << " leaves thick lines set";
  }
}

TEST_F(ToolkitTest, RoundedFrameCutsItsCorners) {
  SetColor(1);
  SetLineStyle(SolidLn, 0, NormWidth);
  DrawRoundedFrame(10, 10, 60, 40, 4);
  EXPECT_EQ(Pixel(10, 10), 0) << "corner";
  EXPECT_EQ(Pixel(60, 40), 0) << "corner";
  EXPECT_EQ(Pixel(12, 12), 1) << "on the cut";
  for (auto [x, y] : {std::pair{14, 10}, {56, 10}, {60, 14}, {60, 36}, {14, 40}, {10, 20}})
    EXPECT_EQ(Pixel(x, y), 1) << "outline at " << x << ", " << y;
  EXPECT_EQ(Pixel(30, 25), 0) << "inside stays empty";
}

TEST_F(ToolkitTest, ThinOrThickLineIsThreePixelsOnlyForOne) {
  for (auto [thick, width] : {std::pair{1, 3}, {0, 1}, {3, 1}}) {
    platform::Screen().pixels.fill(0);
    DrawThinOrThickLine(20, 50, 200, 50, thick);
    EXPECT_EQ(Count(15, 100, 40, 100, 60), width) << "thick = " << thick;
  }
}

TEST_F(ToolkitTest, ClearAreaTakesTheBackground) {
  SetFillStyle(SolidFill, 4);
  Bar(0, 0, 99, 99);
  ClearArea(10, 10, 20, 30);
  EXPECT_EQ(Count(0, 10, 10, 20, 30), 11 * 21);
  EXPECT_EQ(Pixel(9, 10), 4);
  EXPECT_EQ(Pixel(21, 30), 4);
}

TEST_F(ToolkitTest, OneSaveSlotRestoresTheLastSaveAndFlushesTheKeys) {
  SetLineStyle(SolidLn, 0, ThickWidth);
  SaveGraphState();
  SetLineStyle(SolidLn, 0, NormWidth);
  SetTextStyle(SmallFont, HorizDir, 5);
  SetFillStyle(SolidFill, 7);
  SaveGraphState();
  SetLineStyle(SolidLn, 0, ThickWidth);
  SetTextStyle(TriplexFont, HorizDir, 4);
  SetFillStyle(EmptyFill, 2);
  SetTextJustify(CenterText, CenterText);
  SetColor(9);
  platform::PushKey('a');
  platform::PushExtendedKey(kDown);
  RestoreGraphState();
  LineSettingsType line{};
  FillSettingsType fill{};
  TextSettingsType text{};
  GetLineSettings(line);
  GetFillSettings(fill);
  GetTextSettings(text);
  EXPECT_EQ(line.Thickness, NormWidth) << "the second save is the one restored";
  EXPECT_EQ((std::pair{fill.Pattern, fill.Color}), (std::pair{int(SolidFill), 7}));
  EXPECT_EQ((std::pair{text.Font, text.CharSize}), (std::pair{int(SmallFont), 5}));
  EXPECT_EQ((std::pair{text.Horiz, text.Vert}), (std::pair{int(CenterText), int(CenterText)}))
      << "justification stays as the helper left it";
  EXPECT_EQ(GetColor(), 9) << "the colour is not restored";
  EXPECT_FALSE(platform::KeyWaiting()) << "waiting keys are discarded";
  EXPECT_EQ(backend.idle_points, 0) << "the flush is no idle point";
}

TEST_F(ToolkitTest, BoldTextIsThePlainTextAgainOnePixelLeftAndKeepsItsJustification) {
  TextStyle plain{15, SmallFont, 6, CenterText, CenterText, false};
  DrawStyledText("Wien", 300, 100, plain);
  std::vector<uint8_t> once = Picture();
  platform::Screen().pixels.fill(0);
  TextStyle bold = plain;
  bold.Bold = true;
  platform::PushKey('x');
  DrawStyledText("Wien", 300, 100, bold);
  EXPECT_FALSE(platform::KeyWaiting()) << "a key typed while the text draws is gone";
  TextSettingsType text{};
  GetTextSettings(text);
  EXPECT_EQ((std::pair{text.Horiz, text.Vert}), (std::pair{int(CenterText), int(CenterText)}));
  int ink = 0;
  for (int y = 80; y <= 120; ++y)
    for (int x = 250; x <= 350; ++x) {
      bool expected = once[y * 640 + x] == 15 || once[y * 640 + x + 1] == 15;
      ASSERT_EQ(Pixel(x, y) == 15, expected) << "at " << x << ", " << y;
      ink += expected;
    }
  EXPECT_GT(ink, 0);
}

TEST_F(ToolkitTest, BannerSpansTheWidthTwiceTheTitleHigh) {
  StartGraphics();
  SetTextStyle(TriplexFont, HorizDir, 4);
  int h = 2 * TextHeight("VELMORA");
  platform::Screen().pixels.fill(0);
  DrawBanner("VELMORA", MenuBannerStyle);
  EXPECT_EQ(Pixel(2, h / 2), 14) << "left frame";
  EXPECT_EQ(Pixel(637, h / 2), 14) << "right frame";
  EXPECT_GT(Count(11, 0, h, 639, h), 0) << "the pattern reaches row " << h;
  EXPECT_EQ(Count(0, 0, h + 1, 639, h + 1), 640) << "nothing below the banner";
  EXPECT_GT(Count(1, 200, 0, 440, h), 0) << "the title in colour 1";
}

// Mouse driver calls made while `body` runs, from the driver's log.
std::vector<std::string> MouseCalls(const std::function<void()>& body) {
  std::FILE* log = std::tmpfile();
  platform::Traces().mouse = log;
  body();
  platform::Traces().mouse = nullptr;
  std::vector<std::string> calls;
  std::rewind(log);
  char line[200];
  while (std::fgets(line, sizeof line, log)) {
    std::string s(line);
    calls.push_back(s.substr(s.find(' ') + 1, s.find('\n') - s.find(' ') - 1));
  }
  std::fclose(log);
  return calls;
}

TEST_F(ToolkitTest, WithoutADriverNoWrapperButResetCallsIt) {
  MousePresent = false;
  int x = 7, y = 7, buttons = 7;
  auto calls = MouseCalls([&] {
    MouseShow();
    MouseHide();
    MouseStatus(x, y, buttons);
    MouseSetPosition(10, 10);
    MouseSetVerticalRange(0, 100);
    DrawBanner("T", MenuBannerStyle);
    ClearScreen();
  });
  EXPECT_TRUE(calls.empty()) << calls.size() << " driver calls, first: " << calls[0];
  EXPECT_EQ(buttons, 0) << "no button is reported down without a driver";
}

struct StartCase {
  const char* name;
  bool driver, screen;
  std::vector<bool> resets;
  int exit_code;  // -1: start-up completes
  bool mouse;
  const char* output;
};

const StartCase kStarts[] = {
    {"no driver", false, true, {true, true}, 0, false, ""},
    {"no VGA",
     true,
     false,
     {true, true},
     1,
     false,
     "ERROR.  I could not find a VGA screen.\nProgram aborted.\n"},
    {"mouse", true, true, {true, true}, -1, true, ""},
    {"late mouse", true, true, {false, true}, -1, true, ""},
    {"no mouse", true, true, {false, false}, -1, false, ""},
};

TEST_F(ToolkitTest, StartGraphicsEndsOnFailuresAndProbesTheMouseTwice) {
  for (const StartCase& start : kStarts) {
    backend.machine.driver = start.driver;
    backend.machine.screen = start.screen;
    backend.reset_answers = start.resets;
    backend.resets = 0;
    MousePresent = !start.mouse;
    SoundOn = false;
    int code = -1;
    testing::internal::CaptureStdout();
    std::vector<std::string> calls = MouseCalls([&] {
      try {
        StartGraphics();
      } catch (const platform::ProgramExit& exit) {
        code = exit.code;
      }
    });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), start.output) << start.name;
    EXPECT_EQ(code, start.exit_code) << start.name;
    if (start.exit_code >= 0) {
      EXPECT_TRUE(calls.empty()) << start.name << ": the mouse was probed";
      continue;
    }
    EXPECT_EQ(backend.resets, 2) << start.name;
    EXPECT_EQ(MousePresent, start.mouse) << start.name;
    EXPECT_TRUE(SoundOn) << start.name;
    if (start.mouse) {
      EXPECT_TRUE(platform::MouseCursorVisible()) << start.name << ": cursor shown";
    } else {
      EXPECT_EQ(calls.size(), 2u) << start.name << ": only the two resets";
    }
  }
}

}  // namespace
