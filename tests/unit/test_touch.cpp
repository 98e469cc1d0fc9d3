// SPDX-License-Identifier: GPL-2.0-or-later
// Touch gestures: a finger told apart as tap, drag and long press, and the tap
// that becomes Space where no mouse status call takes it.
#include <gtest/gtest.h>

#include <tuple>

#include "platform/keyboard_feed.h"
#include "platform/machine.h"
#include "platform/mouse_feed.h"
#include "platform/touch.h"
#include "tests/unit/null_backend.h"

namespace {

using platform::TouchGesture;

// Feeds a TouchGesture made-up positions and millisecond times, so no test has to wait, and then
// reads what reached the emulated mouse and keyboard. Every test starts on a fresh machine with
// the pointer at 0, 0. A tap can be used up either by TakeTapButtons or by TapBecomesKeystroke,
// whichever asks first, so the order of the checks is part of what they prove.
class Touch : public ::testing::Test {
 protected:
  void SetUp() override {
    StartFresh(backend);
    platform::MousePointerMoved(0, 0);
  }
  void TearDown() override { platform::ResetMachine(); }
  static int X() { return platform::Mouse().x; }
  static int Y() { return platform::Mouse().y; }
  // The press the tap left in the driver's queue, taken (buttons 0: none).
  static platform::MousePress TakenPress() {
    platform::MousePress press;
    if (!MouseDriverTakePress(press)) return {};
    return press;
  }
  NullBackend backend;
  TouchGesture finger;
};

TEST_F(Touch, QuickStillFingerIsOneTapAtWhereItBegan) {
  finger.Down(100, 200, 0);
  // A stray of 5 across and 4 up leaves the pointer at 100, 200, where the finger came down.
  finger.Move(105, 196, 50);  // within the slop
  finger.Up(105, 196, 120);
  EXPECT_EQ(std::make_pair(X(), Y()), std::make_pair(100, 200));
  EXPECT_EQ(platform::TakeTapButtons(), 1);
  EXPECT_EQ(platform::TakeTapButtons(), 0) << "a tap counts once";
  EXPECT_FALSE(platform::TapBecomesKeystroke()) << "taken by the status call";
  EXPECT_FALSE(platform::KeyWaiting());
  // The press is queued apart from the tap the status call took, so it is still there to be taken
  // once.
  const platform::MousePress press = TakenPress();
  EXPECT_EQ(std::make_tuple(press.x, press.y, press.buttons, press.tap),
            std::make_tuple(100, 200, 1, true))
      << "queued as a click where the finger came down";
  EXPECT_EQ(TakenPress().buttons, 0) << "once";
  EXPECT_FALSE(MouseDriverRepeatDue()) << "a tap is no held button";
}

TEST_F(Touch, DragMovesThePointerAndPressesNothing) {
  finger.Down(100, 200, 0);
  finger.Move(130, 200, 40);
  EXPECT_EQ(X(), 130);
  // At 900 ms the finger has been down longer than the 700 ms that count as a long press elsewhere
  // in these tests, but it has already moved 30 pixels.
  finger.Move(131, 250, 900);  // moving: never a long press
  finger.Up(140, 260, 1000);
  EXPECT_EQ(std::make_pair(X(), Y()), std::make_pair(140, 260));
  EXPECT_EQ(platform::TakeTapButtons(), 0);
  EXPECT_FALSE(platform::KeyWaiting());
}

TEST_F(Touch, RestingFingerIsF1OnceTheClockPassesTheHold) {
  finger.Down(300, 300, 1000);
  finger.Tick(1000 + platform::kLongPressMs - 1);
  EXPECT_FALSE(platform::KeyWaiting());
  // The hold is counted from the Down at 1000, so at 1100 exactly 100 ms of it are gone.
  EXPECT_NEAR(finger.MsToLongPress(1000 + 100), platform::kLongPressMs - 100, 1e-9);
  finger.Tick(1000 + platform::kLongPressMs);
  // One keystroke is read as two codes, 0 and then 59 for F1.
  ASSERT_EQ(platform::KeystrokesWaiting(), 1);
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_EQ(ReadKey(), 59);
  finger.Up(300, 300, 2000);  // the release after a long press is no tap
  EXPECT_EQ(platform::TakeTapButtons(), 0);
  EXPECT_FALSE(platform::KeyWaiting());
  EXPECT_LT(finger.MsToLongPress(2000), 0);
}

TEST_F(Touch, LongRestNoticedOnlyAtTheReleaseIsStillALongPress) {
  finger.Down(10, 10, 0);
  // No Tick came in between, so Up itself has to measure the 700 ms.
  finger.Up(10, 10, 700);
  EXPECT_EQ(platform::KeystrokesWaiting(), 1);
  EXPECT_EQ(platform::TakeTapButtons(), 0);
}

TEST_F(Touch, SecondFingerIsIgnoredAndCancelForgetsTheGesture) {
  finger.Down(10, 10, 0);
  finger.Down(400, 400, 10);
  finger.Cancel();
  EXPECT_FALSE(finger.FingerDown());
  // Without the Cancel, a still finger lifted after 20 ms would count as a tap.
  finger.Up(10, 10, 20);
  EXPECT_EQ(platform::TakeTapButtons(), 0);
}

TEST_F(Touch, TapNoStatusCallTookIsSpace) {
  platform::TouchTap(50, 60);
  EXPECT_TRUE(platform::TapBecomesKeystroke());
  EXPECT_FALSE(platform::TapBecomesKeystroke());
  EXPECT_EQ(platform::TakeTapButtons(), 0) << "the tap is spent as the key";
  EXPECT_EQ(TakenPress().buttons, 0) << "and is no click any more";
  ASSERT_EQ(platform::KeystrokesWaiting(), 1);
  EXPECT_EQ(ReadKey(), ' ');
}

}  // namespace
