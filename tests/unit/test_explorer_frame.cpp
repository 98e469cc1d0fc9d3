// The explorers' frame: limited steps and their sounds, numbers as text,
// chart mapping, the marker that puts back what it covered, the screen's
// values for the dumps, and the poll's status line after Ctrl+S.
#include "lessons/explorer_frame.h"
#include "platform/keyboard.h"
#include "test_toolkit_fixture.h"
#include "toolkit/panel.h"

namespace {

using toolkit_test::ToolkitTest;

class ExplorerFrameTest : public ToolkitTest {
 protected:
  void TearDown() override {
    ClearScreenValues();
    EscapeButton = 5;
    ToolkitTest::TearDown();
  }
};

const std::vector<int> kTickLimit = {200, 190, 180, 0, 244, 144, 0};

TEST_F(ExplorerFrameTest, StepsHoldAtTheEndsWithTheLimitSounds) {
  struct Case {
    int value, step, lowest, highest;
    bool changed;
    int after;
  } cases[] = {
      {5, 1, 1, 6, true, 6},  {6, 1, 1, 6, false, 6},      {1, -1, 1, 6, false, 1},
      {2, -1, 1, 6, true, 1}, {10, 10, 10, 200, true, 20}, {195, 10, 10, 200, false, 195},
  };
  for (const Case& c : cases) {
    backend.tones.clear();
    int value = c.value;
    EXPECT_EQ(StepSetting(value, c.step, c.lowest, c.highest), c.changed) << c.value;
    EXPECT_EQ(value, c.after);
    EXPECT_EQ(Tones(), c.changed ? std::vector<int>{} : kTickLimit) << c.value;
  }
}

TEST_F(ExplorerFrameTest, DecimalsRoundAndDropTheSignOfZero) {
  EXPECT_EQ(Decimals(3.104, 2), "3.10");
  EXPECT_EQ(Decimals(2.4263, 3), "2.426");
  EXPECT_EQ(Decimals(-0.001, 2), "0.00");
  EXPECT_EQ(Decimals(-1.5, 1), "-1.5");
  EXPECT_EQ(Decimals(71.1, 0), "71");
}

TEST_F(ExplorerFrameTest, ChartMapsItsRangesOntoItsBox) {
  const ExplorerChart c{100, 50, 300, 250, 0.0, 10.0, -1.0, 1.0};
  EXPECT_EQ(c.X(0.0), 100);
  EXPECT_EQ(c.X(10.0), 300);
  EXPECT_EQ(c.X(2.5), 150);
  EXPECT_EQ(c.Y(-1.0), 250);
  EXPECT_EQ(c.Y(1.0), 50);
  EXPECT_EQ(c.Y(0.0), 150);
}

TEST_F(ExplorerFrameTest, CurvesLiftThePenOutsideTheChart) {
  const ExplorerChart c{100, 50, 300, 250, 0.0, 10.0, 0.0, 10.0};
  DrawChartCurve(c, {{0, 5}, {2, 5}, {4, 50}, {6, 5}, {8, 5}}, 4);
  EXPECT_EQ(Pixel(c.X(1), c.Y(5)), 4);
  EXPECT_EQ(Pixel(c.X(7), c.Y(5)), 4);
  EXPECT_EQ(Pixel(c.X(4), c.Y(5)), 0) << "no line through the point outside";
  EXPECT_EQ(Count(4, 0, 0, 639, 49), 0);
}

TEST_F(ExplorerFrameTest, AMarkerPutsBackWhatItCovered) {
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
  ScreenName = "box-explorer";
  SetScreenValue("n", 2);
  SetScreenValue("view", "psi");
  SetScreenValue("n", 3);
  ASSERT_EQ(ScreenValues.size(), 2u);
  EXPECT_EQ(ScreenValues[0].number, 3);
  EXPECT_EQ(ScreenValues[1].text, "psi");
  EXPECT_EQ(ScreenValuesOwner, "box-explorer");
  ScreenName = "compton-explorer";  // another screen starts afresh
  SetScreenValue("angle_deg", 90);
  ASSERT_EQ(ScreenValues.size(), 1u);
  EXPECT_EQ(ScreenValuesOwner, "compton-explorer");
  ClearScreenValues();
  EXPECT_TRUE(ScreenValues.empty());
}

TEST_F(ExplorerFrameTest, OpeningDrawsThePanelAndCtrlSRedrawsTheStatusLine) {
  StartGraphics();
  OpenExplorer("test-explorer", "TEST", {{1, "Up", "one"}, {5, "Down", ""}, {8, "Quit", ""}}, 8);
  EXPECT_EQ(ScreenName, "test-explorer");
  EXPECT_EQ(EscapeButton, 8);
  EXPECT_EQ(PanelEnabled[1], 1);
  EXPECT_EQ(PanelEnabled[2], 0);
  EXPECT_EQ(PanelLabels[9], "one");
  EXPECT_EQ(PanelSelected, 1);
  const std::vector<uint8_t> sound_on = Picture();
  platform::PushKey(19);
  EXPECT_EQ(PollExplorer(), 0);
  EXPECT_FALSE(SoundOn);
  EXPECT_NE(Picture(), sound_on) << "the status line says the sound is off";
  platform::PushKey(27);
  EXPECT_EQ(PollExplorer(), 8);
  CloseExplorer();
  EXPECT_EQ(EscapeButton, 5);
}

}  // namespace
