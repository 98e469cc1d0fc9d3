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

}  // namespace
