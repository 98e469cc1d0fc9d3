// SPDX-License-Identifier: GPL-2.0-or-later
// The frame deadlines of the backends on a real clock: steady frames one
// period apart, and a fresh count after a pause, a change of rate or a lag.
#include <gtest/gtest.h>

#include "platform/pacing.h"

TEST(FrameDeadlines, StepByThePeriodAndStartAfreshWhenOffBeat) {
  double next = 0;
  EXPECT_DOUBLE_EQ(platform::NextFrameMs(next, 1000, 50), 1020);  // a new animation: from now
  EXPECT_DOUBLE_EQ(platform::NextFrameMs(next, 1021, 50), 1040);  // on time: one period on
  EXPECT_DOUBLE_EQ(platform::NextFrameMs(next, 1075, 50), 1060);  // a little late: catches up
  EXPECT_DOUBLE_EQ(platform::NextFrameMs(next, 1300, 50), 1320);  // far behind: afresh
  EXPECT_DOUBLE_EQ(platform::NextFrameMs(next, 1321, 4), 1570);   // slower: from the last frame
  EXPECT_DOUBLE_EQ(platform::NextFrameMs(next, 1400, 50), 1420);  // would wait too long: afresh
}
