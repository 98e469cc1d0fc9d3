// SPDX-License-Identifier: GPL-2.0-or-later
// The mouse driver's press rule: what status calls report for presses,
// releases and screens that start waiting. Relies on the null backend.
#include <string>

#include "platform/mouse_feed.h"
#include "tests/unit/null_backend.h"

namespace {

// A backend whose pending input arrives when the driver catches up on it.
class CatchUpBackend : public NullBackend {
 public:
  int pending_press = 0;
  void CatchUpInput() override {
    if (pending_press != 0) platform::MouseButtonPressed(pending_press);
    pending_press = 0;
  }
};

class MouseDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartFresh(backend);
    int buttons = 0;
    MouseDriverReset(buttons);
  }
  void TearDown() override { platform::ResetMachine(); }
  static int Status() {
    int x = 0, y = 0, buttons = 0;
    MouseDriverStatus(x, y, buttons);
    return buttons;
  }
  CatchUpBackend backend;
};

// Each step is one input event (p = press, r = release of a button bit,
// s = a screen starts waiting) or a status call ('?') with what it reports.
struct Step {
  char what;
  int value;
};

struct PressCase {
  const char* name;
  std::initializer_list<Step> steps;
};

TEST_F(MouseDriverTest, APressCountsOnTheScreenWhereItBegan) {
  const PressCase cases[] = {
      {"a held button repeats within one screen", {{'p', 1}, {'?', 1}, {'?', 1}, {'?', 1}}},
      {"a press and release between two polls counts once",
       {{'p', 1}, {'r', 1}, {'?', 1}, {'?', 0}}},
      {"two clicks between two polls count once",
       {{'p', 1}, {'r', 1}, {'p', 1}, {'r', 1}, {'?', 1}, {'?', 0}}},
      {"a button held into a new screen is ignored there",
       {{'p', 1}, {'?', 1}, {'s', 0}, {'?', 0}, {'?', 0}, {'r', 1}, {'?', 0}}},
      {"after its release a new press on the new screen counts",
       {{'p', 1}, {'s', 0}, {'r', 1}, {'p', 1}, {'?', 1}, {'?', 1}, {'r', 1}, {'?', 0}}},
      {"a click that came and went before the screen started is forgotten",
       {{'p', 2}, {'r', 2}, {'s', 0}, {'?', 0}}},
      {"another button pressed on the new screen counts alone",
       {{'p', 1}, {'s', 0}, {'p', 2}, {'?', 2}, {'r', 2}, {'?', 0}, {'r', 1}, {'?', 0}}},
      {"a release in the middle of a screen's polls ends the repeat",
       {{'p', 1}, {'?', 1}, {'r', 1}, {'?', 0}}},
      {"a screen that starts with no button down changes nothing",
       {{'s', 0}, {'p', 1}, {'?', 1}, {'r', 1}, {'?', 0}}},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    int n = 0;
    for (const Step& s : c.steps) {
      ++n;
      switch (s.what) {
        case 'p':
          platform::MouseButtonPressed(s.value);
          break;
        case 'r':
          platform::MouseButtonReleased(s.value);
          break;
        case 's':
          platform::MouseScreenStarts();
          break;
        default:
          EXPECT_EQ(Status(), s.value) << "status call at step " << n;
      }
    }
    platform::MouseButtonsChanged(0);
    platform::MouseScreenStarts();
  }
}

// Scripts give whole masks: their changes are presses and releases.
TEST_F(MouseDriverTest, AWholeMaskIsTakenAsPressesAndReleases) {
  platform::MouseButtonsChanged(1);
  EXPECT_EQ(Status(), 1);
  platform::MouseButtonsChanged(3);  // right pressed, left still down
  platform::MouseScreenStarts();
  EXPECT_EQ(Status(), 0);
  platform::MouseButtonsChanged(2);  // left released: still nothing, right is held over
  EXPECT_EQ(Status(), 0);
  platform::MouseButtonsChanged(3);  // left pressed anew
  EXPECT_EQ(Status(), 1);
  EXPECT_EQ(platform::Mouse().buttons, 3);  // what is physically down
}

// A press the window has not yet handed over when the screen starts is
// already down: the driver catches up first, so it is ignored too.
TEST_F(MouseDriverTest, AScreenStartCatchesUpOnInputFirst) {
  backend.pending_press = 1;
  platform::MouseScreenStarts();
  EXPECT_EQ(Status(), 0);
  platform::MouseButtonReleased(1);
  platform::MouseButtonPressed(1);
  EXPECT_EQ(Status(), 1);
}

// The presses as the driver keeps them: each where and with what it went down.
TEST_F(MouseDriverTest, EachPressIsKeptWithItsPlaceAndTimeAndTakenOnce) {
  platform::MousePointerMoved(100, 120);
  backend.now_ms = 40;
  platform::MouseButtonPressed(1);
  platform::MousePointerMoved(300, 320);  // moved on with the button down
  platform::MouseButtonReleased(1);
  backend.now_ms = 90;
  platform::MouseButtonPressed(2);
  platform::MouseButtonPressed(1);  // the left one while the right is down: no click of either
  platform::MousePress press;
  ASSERT_TRUE(MouseDriverTakePress(press));
  EXPECT_EQ(press, (platform::MousePress{100, 120, 1, 40}));
  ASSERT_TRUE(MouseDriverTakePress(press));
  EXPECT_EQ(press, (platform::MousePress{300, 320, 2, 90}));
  ASSERT_TRUE(MouseDriverTakePress(press));
  EXPECT_EQ(press.buttons, 3);
  EXPECT_FALSE(MouseDriverTakePress(press));
  platform::MouseButtonsChanged(0);
  for (int i = 0; i < platform::kPressQueueLength + 3; ++i) {
    platform::MouseButtonPressed(1);
    platform::MouseButtonReleased(1);
  }
  int taken = 0;
  while (MouseDriverTakePress(press)) ++taken;
  EXPECT_EQ(taken, platform::kPressQueueLength) << "a full queue drops what comes after";
}

// Which presses never reach the queue.
TEST_F(MouseDriverTest, PressesFromAnotherScreenOutsideTheRangesOrADoubleClicksSecondAreDropped) {
  struct DropCase {
    const char* name;
    void (*before)();  // what happened before the press at (50, 450)
    int clicks;
    bool kept;
  };
  const DropCase cases[] = {
      {"a press on this screen", [] {}, 1, true},
      {"a double click's second click on the same screen", [] {}, 2, true},
      {"a double click's second click after the first started a screen",
       [] { platform::MouseScreenStarts(); }, 2, false},
      {"a single click after a screen start", [] { platform::MouseScreenStarts(); }, 1, true},
      {"a press above the pointer's range", [] { MouseDriverSetVerticalRange(460, 479); }, 1,
       false},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::MousePointerMoved(50, 450);
    platform::MouseButtonPressed(1);  // the first click
    platform::MouseButtonReleased(1);
    platform::MousePress press;
    while (MouseDriverTakePress(press)) {
    }
    c.before();
    platform::MouseButtonPressed(1, c.clicks);
    EXPECT_EQ(MouseDriverTakePress(press), c.kept);
    EXPECT_EQ(Status(), c.kept ? 1 : 0) << "the status sees what the queue sees";
    platform::MouseButtonsChanged(0);
    MouseDriverSetVerticalRange(0, 479);
    EXPECT_EQ(std::make_pair(platform::Mouse().arrow_x, platform::Mouse().arrow_y),
              std::make_pair(50, 450))
        << "the arrow stays where the pointer is";
  }
}

// The repeat belongs to the latest press taken, while its button is down.
TEST_F(MouseDriverTest, OnlyTheLatestPressStillHeldRepeats) {
  platform::MousePress press;
  backend.now_ms = 1000;
  platform::MouseButtonPressed(1);
  ASSERT_TRUE(MouseDriverTakePress(press));
  backend.now_ms = 1449;
  EXPECT_FALSE(MouseDriverRepeatDue());
  backend.now_ms = 1450;
  EXPECT_TRUE(MouseDriverRepeatDue());
  EXPECT_FALSE(MouseDriverRepeatDue()) << "once each time it falls due";
  backend.now_ms = 1550;
  EXPECT_TRUE(MouseDriverRepeatDue());
  platform::MouseButtonPressed(2);  // a newer press waits: the old one stops
  backend.now_ms = 1650;
  EXPECT_FALSE(MouseDriverRepeatDue());
  platform::MouseButtonReleased(1);
  ASSERT_TRUE(MouseDriverTakePress(press));
  backend.now_ms = 2100;
  EXPECT_TRUE(MouseDriverRepeatDue()) << "the right button's own, 450 ms after it";
  platform::MouseButtonReleased(2);
  backend.now_ms = 2200;
  EXPECT_FALSE(MouseDriverRepeatDue()) << "released";
  platform::MouseButtonPressed(1);
  ASSERT_TRUE(MouseDriverTakePress(press));
  platform::MouseScreenStarts();
  backend.now_ms = 5000;
  EXPECT_FALSE(MouseDriverRepeatDue()) << "a new screen ends the repeat";
}

// Two counted as a double click, anything else as a fresh click.
TEST_F(MouseDriverTest, TheClickCounterCountsQuickPressesAtOnePlace) {
  platform::ClickCounter counter;
  EXPECT_EQ(counter.Press(10, 10, 1000), 1);
  EXPECT_EQ(counter.Press(12, 13, 1500), 2);
  EXPECT_EQ(counter.Press(12, 13, 1600), 3);
  EXPECT_EQ(counter.Press(12, 13, 2101), 1) << "too late";
  EXPECT_EQ(counter.Press(20, 13, 2200), 1) << "too far";
}

}  // namespace
