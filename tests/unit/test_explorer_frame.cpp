// SPDX-License-Identifier: GPL-2.0-or-later
// The explorers' frame: limited steps and their sounds, the marker that puts
// back what it covered, the screen's values for the dumps, and the poll's
// status line after Ctrl+S.
#include <array>
#include <string>

#include "lessons/explorer_frame.h"
#include "platform/keyboard_feed.h"
#include "test_toolkit_fixture.h"
#include "toolkit/panel.h"
#include "toolkit/screens.h"

namespace {

using toolkit_test::ToolkitTest;

// The tests drive the explorers' frame with simulated keys, pointer positions and a readable
// screen, then check pixels, tones and the frame's global variables. OpenExplorer fills the
// panel's globals, each PollExplorer call handles waiting input, and CloseExplorer puts
// EscapeButton and PanelAbout back. Since those globals outlive a test, the fixture resets some of
// them itself.
constexpr std::string_view kLines[] = {"a line"};
constexpr AboutText kAbout{"Test", kLines, kLines, kLines};

class ExplorerFrameTest : public ToolkitTest {
 protected:
  // A failed ASSERT leaves a test before its own clean-up, so the values and EscapeButton are
  // reset here too; 5 is also what CloseExplorer restores.
  void TearDown() override {
    ClearScreenValues();
    EscapeButton = 5;
    ToolkitTest::TearDown();
  }
};

const std::vector<int> kTickLimit = {200, 190, 180, 0, 244, 144, 0};

TEST_F(ExplorerFrameTest, StepsHoldAtTheEndsWithTheLimitSounds) {
  // A step that would pass an end is refused whole, not cut short: 195 + 10 = 205 exceeds 200, so
  // the value stays 195.
  struct Case {
    int value, step, lowest, highest;
    bool changed;
    int after;
  } cases[] = {
      {5, 1, 1, 6, true, 6},  {6, 1, 1, 6, false, 6},      {1, -1, 1, 6, false, 1},
      {2, -1, 1, 6, true, 1}, {10, 10, 10, 200, true, 20}, {195, 10, 10, 200, false, 195},
  };
  for (const Case& c : cases) {
    // Without this, the tones of an earlier refused step would count against the next case.
    backend.tones.clear();
    int value = c.value;
    EXPECT_EQ(StepSetting(value, c.step, c.lowest, c.highest), c.changed) << c.value;
    EXPECT_EQ(value, c.after);
    EXPECT_EQ(Tones(), c.changed ? std::vector<int>{} : kTickLimit) << c.value;
  }
}

TEST_F(ExplorerFrameTest, AMarkerPutsBackWhatItCovered) {
  // The marker must cover something drawn, or restoring the pixels could not be told from blanking
  // them.
  SetColor(2);
  Line(0, 100, 639, 100);
  const std::vector<uint8_t> before = Picture();
  PixelMarker marker;
  marker.ShowDot(200, 100, 3, 4);
  EXPECT_EQ(Pixel(200, 100), 4);
  EXPECT_EQ(Pixel(200, 97), 4);
  marker.ShowDot(300, 100, 3, 4);  // moving it puts the first place back
  EXPECT_EQ(Pixel(200, 100), 2);
  EXPECT_EQ(Pixel(300, 100), 4);
  marker.Hide();
  EXPECT_FALSE(marker.Shown());
  EXPECT_EQ(Picture(), before);
}

TEST_F(ExplorerFrameTest, ValuesBelongToTheScreenThatSetThem) {
  ScreenName = screens::kBoxExplorer.id;
  SetScreenValue("n", 2);
  SetScreenValue("view", "psi");
  // Setting a name again replaces its value in place: the count stays 2 and "n" keeps index 0.
  SetScreenValue("n", 3);
  ASSERT_EQ(ScreenValues.size(), 2u);
  EXPECT_EQ(ScreenValues[0].number, 3);
  EXPECT_EQ(ScreenValues[1].text, "psi");
  EXPECT_EQ(ScreenValuesOwner, "box-explorer");
  ScreenName = screens::kComptonExplorer.id;  // another screen starts afresh
  SetScreenValue("angle_deg", 90);
  ASSERT_EQ(ScreenValues.size(), 1u);
  EXPECT_EQ(ScreenValuesOwner, "compton-explorer");
  ClearScreenValues();
  EXPECT_TRUE(ScreenValues.empty());
}

// A screen of the test's own, not in the program's table.
constexpr ScreenInfo kTestExplorer{"test-explorer", ScreenInput::Panel};

TEST_F(ExplorerFrameTest, OpeningDrawsThePanelAndCtrlSRedrawsTheStatusLine) {
  StartGraphics();
  OpenExplorer(kTestExplorer, "TEST", {{1, "Up", "one"}, {5, "Down", ""}, {8, "Quit", ""}}, 8,
               {{1, 5}}, kAbout);
  EXPECT_EQ(ScreenName, "test-explorer");
  EXPECT_EQ(EscapeButton, 8);
  EXPECT_EQ(PanelEnabled[1], 1);
  // Button 2 is not in the list passed to OpenExplorer, so it ends up disabled.
  EXPECT_EQ(PanelEnabled[2], 0);
  EXPECT_EQ(PanelLabels[9], "one");
  EXPECT_EQ(PanelSelected, 1);
  EXPECT_EQ(PanelAbout, &kAbout);
  // Both buttons of the pair {1, 5} carry the whole pair, so either one leads to its partner; Quit
  // is in no pair and keeps 0.
  EXPECT_EQ((std::array{PanelMore[1], PanelLess[1], PanelMore[5], PanelLess[5], PanelMore[8]}),
            (std::array<int16_t, 5>{1, 5, 1, 5, 0}));
  const std::vector<uint8_t> sound_on = Picture();
  // Key 19 is Ctrl+S: the poll deals with it itself and returns 0, whereas Escape (27) comes back
  // as the button given to OpenExplorer, 8.
  platform::PushKey(19);
  EXPECT_EQ(PollExplorer(), 0);
  EXPECT_FALSE(SoundOn);
  EXPECT_NE(Picture(), sound_on) << "the status line says the sound is off";
  platform::PushKey(27);
  EXPECT_EQ(PollExplorer(), 8);
  CloseExplorer();
  EXPECT_EQ(EscapeButton, 5);
  EXPECT_EQ(PanelAbout, nullptr);
}

// A press counts for the area it began in, followed (clamped) as it drags, and
// `fresh` only on its first poll; one that began elsewhere is not the area's.
TEST_F(ExplorerFrameTest, APressIsFollowedOverTheAreaItBeganIn) {
  StartGraphics();
  InstallMouse();
  OpenExplorer(kTestExplorer, "TEST", {{8, "Quit", ""}}, 8, {}, kAbout);
  const ExplorerArea scene{100, 100, 199, 199}, chart{300, 100, 399, 199};
  // The steps form one sequence and their order matters, as each depends on where the current
  // press began. In the third, a press from the scene is at (350, 250) and is clamped to (199,
  // 199); in the sixth, a press from the chart stays the chart's at (150, 150). The press begun at
  // (50, 150) belongs to neither area, even once dragged into the scene.
  struct Step {
    int x, y, buttons;
    bool in_scene, fresh;
    int at_x, at_y;
    bool in_chart;
  } steps[] = {
      {150, 150, 1, true, true, 150, 150, false},  {180, 120, 1, true, false, 180, 120, false},
      {350, 250, 1, true, false, 199, 199, false}, {350, 150, 0, false, false, 0, 0, false},
      {350, 150, 1, false, false, 0, 0, true},     {150, 150, 1, false, false, 0, 0, true},
      {150, 150, 0, false, false, 0, 0, false},    {50, 150, 1, false, false, 0, 0, false},
      {150, 150, 1, false, false, 0, 0, false},    {150, 150, 2, false, false, 0, 0, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.x) + "," + std::to_string(s.y) + " b" +
                 std::to_string(s.buttons));
    Pointer(s.x, s.y, s.buttons);
    PollExplorer();
    // Starting from zeros at each step shows that a refused PointerIn leaves the position
    // untouched.
    ExplorerPointer at{0, 0, false};
    EXPECT_EQ(PointerIn(scene, at), s.in_scene);
    EXPECT_EQ((std::array{at.x, at.y}), (std::array{s.at_x, s.at_y}));
    EXPECT_EQ(at.fresh, s.fresh);
    EXPECT_EQ(PointerIn(chart, at), s.in_chart);
  }
  Pointer(0, 0, 0);
  CloseExplorer();
}

}  // namespace
