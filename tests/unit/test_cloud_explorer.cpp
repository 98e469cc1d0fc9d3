// SPDX-License-Identifier: GPL-2.0-or-later
// The electron cloud explorer's rules: which panel buttons each of the fourteen
// legal states hides, and how each step puts back values that leave their
// ranges (with how many ticks, and whether the cloud is drawn again).
#include <string>

#include "lessons/electron_clouds.h"
#include "null_backend.h"
#include "toolkit/panel.h"

namespace {

struct PanelCase {
  int n, l, m;
  const char* shown;  // the buttons left on the panel
};

// Buttons: 1 n Bigger, 2 l Bigger, 3 m Bigger, 5 n smaller, 6 l smaller,
// 7 m smaller, 8 Escape; 4 is never shown.
const PanelCase kPanels[] = {
    {1, 0, 0, "178"},   {2, 0, 0, "12578"}, {2, 1, -1, "13568"}, {2, 1, 0, "135678"},
    {2, 1, 1, "15678"}, {3, 0, 0, "2578"},  {3, 1, -1, "23568"}, {3, 1, 0, "235678"},
    {3, 1, 1, "25678"}, {3, 2, -2, "3568"}, {3, 2, -1, "35678"}, {3, 2, 0, "35678"},
    {3, 2, 1, "35678"}, {3, 2, 2, "5678"},
};

using CloudPanelTest = NullBackendTest;

TEST_F(CloudPanelTest, EachStateHidesTheButtonsThatWouldBreakItsRules) {
  for (int i = 1; i <= 8; ++i) PanelLabels[i].assign(1, 'B');  // no false -Wrestrict at -O3
  PanelEnabled.fill(1);
  DrawControlPanel(PanelLabels);
  for (const PanelCase& c : kPanels) {
    SCOPED_TRACE(std::to_string(c.n) + "," + std::to_string(c.l) + "," + std::to_string(c.m));
    CloudL = static_cast<int16_t>(c.l);
    CloudM = static_cast<int16_t>(c.m);
    UpdateCloudPanel(static_cast<int16_t>(c.n));
    std::string shown;
    for (int b = 1; b <= 8; ++b) {
      if (PanelEnabled[b] == 1)
        shown += static_cast<char>('0' + b);
      else
        EXPECT_EQ(PanelEnabled[b], 0) << b;
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(PanelSelected, c.shown[0] - '0');  // back on the first shown button
  }
}

struct StepCase {
  int n, l, m, code;
  int to_n, to_l, to_m;
  int ticks;
  bool redraw;
};

TEST(CloudStepTest, StepsPutBackWhatLeavesItsRangeWithATick) {
  const StepCase cases[] = {
      // n smaller takes l down silently; an m then outside l ticks but the
      // new state is drawn.
      {3, 2, 2, 5, 2, 1, 1, 1, true},
      {3, 2, -2, 5, 2, 1, -1, 1, true},
      {2, 1, 1, 5, 1, 0, 0, 1, true},
      {2, 1, -1, 5, 1, 0, 0, 1, true},
      {2, 1, 0, 5, 1, 0, 0, 0, true},
      {3, 0, 0, 5, 2, 0, 0, 0, true},
      // l smaller from l = 2, m = +-2.
      {3, 2, 2, 6, 3, 1, 1, 1, true},
      {3, 2, -2, 6, 3, 1, -1, 1, true},
      {3, 2, 1, 6, 3, 1, 1, 0, true},
      // m smaller at l = 0 only ticks and keeps the picture.
      {1, 0, 0, 7, 1, 0, 0, 1, false},
      {3, 2, 0, 7, 3, 2, -1, 0, true},
      // n Bigger never changes l or m; at the limits each check puts back.
      {2, 1, -1, 1, 3, 1, -1, 0, true},
      {3, 1, 0, 1, 3, 1, 0, 1, false},
      {2, 1, 0, 2, 2, 1, 0, 1, false},
      {3, 1, 1, 2, 3, 2, 1, 0, true},
      {2, 1, 1, 3, 2, 1, 1, 1, false},
      {2, 1, -1, 3, 2, 1, 0, 0, true},
      {1, 0, 0, 5, 1, 0, 0, 1, false},
      // Nothing pressed, the empty slot and Escape change nothing.
      {3, 2, 1, 0, 3, 2, 1, 0, true},
      {3, 2, 1, 4, 3, 2, 1, 0, true},
      {3, 2, 1, 8, 3, 2, 1, 0, true},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + "," + std::to_string(c.l) + "," + std::to_string(c.m) +
                 " code " + std::to_string(c.code));
    const CloudStep s = StepCloudNumbers(static_cast<int16_t>(c.n), static_cast<int16_t>(c.l),
                                         static_cast<int16_t>(c.m), static_cast<int16_t>(c.code));
    EXPECT_EQ(s.n, c.to_n);
    EXPECT_EQ(s.l, c.to_l);
    EXPECT_EQ(s.m, c.to_m);
    EXPECT_EQ(s.ticks, c.ticks);
    EXPECT_EQ(s.redraw, c.redraw);
  }
}

}  // namespace
