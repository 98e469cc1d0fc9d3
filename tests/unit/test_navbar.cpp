// SPDX-License-Identifier: GPL-2.0-or-later
// The navigation bar: slot geometry, the button sets, keyboard stepping over
// the slots keys may stop on, the mouse hit rules and held-button repeat, Esc,
// the wait for a key or click, and the help box with and without memory.
#include <string>

#include "platform/keyboard_feed.h"
#include "platform/mouse_feed.h"
#include "platform/program_exit.h"
#include "test_toolkit_fixture.h"
#include "toolkit/screens.h"

namespace {

using namespace toolkit_test;

// Sets up a bar of six slots, feeds it one key or pointer position, calls PollNavigationBar once,
// and compares the returned slot, the selection, the frame colours and the tones with what is
// expected. Bar turns a string of six flags into ButtonEnabled and draws the result, so each case
// starts from a known picture. A poll returns the pressed slot or 0, while a mere step shows only
// in SelectedButton and HighlightedButton, which have to agree. The button sets and
// WaitForKeyOrClick are called directly, and the help box is watched through the idle hook.
class NavbarTest : public ToolkitTest {
 protected:
  // Flags per slot 1..6 as digits, e.g. "000111".
  void Bar(const std::string& flags, int selected) {
    // Slots count from 1 and characters from 0, so flags needs six digits: in "000112" slots 4 and
    // 5 get 1 and slot 6 gets 2.
    for (int i = 1; i <= 6; ++i) {
      ButtonLabels[i] = std::string("S") + std::to_string(i);  // no false -Wrestrict at -O3
      ButtonEnabled[i] = static_cast<int16_t>(flags[i - 1] - '0');
    }
    SelectedButton = static_cast<int16_t>(selected);
    HighlightedButton = static_cast<int16_t>(selected);
    DrawNavigationBar(ButtonLabels, ButtonEnabled);
    // Discards whatever drawing sounded, so Presses reports the poll alone.
    backend.tones.clear();
  }
  // The colour of a slot's top frame line: 15 highlighted, 1 plain, 0 absent.
  int TopFrame(int slot) const { return Pixel(ButtonRects[slot].Left + 20, ButtonRects[slot].Top); }
  int Presses() const {
    int n = 0;
    for (int hz : Tones()) n += hz == 1000;
    return n;
  }
  static void Type(char scan) { platform::PushExtendedKey(static_cast<unsigned char>(scan)); }
};

TEST_F(NavbarTest, SlotsLieInTwoRowsOfThreeAboveTheStatusLine) {
  Bar("000111", 6);
  // The columns are 198 apart and 159 wide. The lower row ends at 437 + 28 = 465, just short of
  // the status line at 467.
  const int tops[] = {395, 395, 395, 437, 437, 437};
  const int lefts[] = {39, 237, 435, 39, 237, 435};
  for (int i = 1; i <= 6; ++i) {
    const MenuRect& r = ButtonRects[i];
    EXPECT_EQ((std::vector<int>{r.Top, r.Bottom, r.Left, r.Right}),
              (std::vector<int>{tops[i - 1], tops[i - 1] + 28, lefts[i - 1], lefts[i - 1] + 159}))
        << "slot " << i;
  }
}

TEST_F(NavbarTest, ButtonSetsShowTheirSlotsAndSelection) {
  struct SetCase {
    const char* name;
    void (*set)();
    std::vector<int> shown;
    int selected;  // 0: kept from before (3 here)
  };
  const SetCase sets[] = {{"Escape/Ahead", SetEscapeAheadBar, {5, 6}, 6},
                          {"Back/Escape/Ahead", SetBackEscapeAheadBar, {4, 5, 6}, 0},
                          {"Back/Escape", SetBackEscapeBar, {4, 5}, 5},
                          {"OK", SetOkBar, {5}, 5}};
  for (const SetCase& c : sets) {
    // Starts from a black screen with all slots enabled, so a set passes only if it switches off
    // the slots it does not show; a frame left from the previous set would otherwise pass for a
    // drawn one.
    platform::Screen().pixels.fill(0);
    ButtonEnabled.fill(1);
    SelectedButton = HighlightedButton = 4;
    // 8 is no slot, so the 5 expected below can only come from the set itself.
    EscapeButton = 8;
    c.set();
    int selected = c.selected == 0 ? 4 : c.selected;
    EXPECT_EQ(SelectedButton, selected) << c.name;
    EXPECT_EQ(HighlightedButton, selected) << c.name;
    EXPECT_EQ(EscapeButton, 5) << c.name;
    for (int slot = 1; slot <= 6; ++slot) {
      bool shown = std::find(c.shown.begin(), c.shown.end(), slot) != c.shown.end();
      EXPECT_EQ(ButtonEnabled[slot], shown ? 1 : 0) << c.name << " slot " << slot;
      // A hidden slot has no frame even if it is selected, so that test comes first.
      int frame = !shown ? 0 : slot == selected ? 15 : 1;
      EXPECT_EQ(TopFrame(slot), frame) << c.name << " slot " << slot;
    }
  }
}

struct StepCase {
  const char* flags;
  int from;
  char key;
  int to;
};

// A flag of 2 shows a button that takes clicks but no keyboard stops.
const StepCase kSteps[] = {
    {"000111", 4, kLeft, 6}, {"000111", 6, kRight, 4}, {"000111", 5, kUp, 4},
    {"000111", 5, kDown, 6}, {"000111", 6, kPgUp, 4},  {"000111", 4, kPgDn, 6},
    {"000010", 5, kLeft, 5}, {"000010", 5, kRight, 5}, {"000010", 5, kPgUp, 5},
    {"000010", 5, kPgDn, 5}, {"000121", 4, kRight, 6}, {"000121", 6, kLeft, 4},
    {"200121", 6, kPgUp, 4}, {"100112", 6, kPgDn, 5},  {"100011", 5, kUp, 1},
};

// Stepping passes over slots that are hidden or flagged 2 and wraps at the ends: with "000121",
// Right from 4 skips 5 and reaches 6. Page keys go to the first or last key stop, so "100112"
// sends PgDn to 5, not 6. With a single stop the selection stays, yet one tone still sounds.
TEST_F(NavbarTest, ArrowsAndPagesStepOverTheSlotsKeysMayStopOn) {
  for (const StepCase& s : kSteps) {
    Bar(s.flags, s.from);
    Type(s.key);
    std::string what =
        std::string(s.flags) + " from " + std::to_string(s.from) + " key " + std::to_string(s.key);
    EXPECT_EQ(PollNavigationBar(), 0) << what;
    EXPECT_EQ(SelectedButton, s.to) << what;
    EXPECT_EQ(HighlightedButton, s.to) << what;
    EXPECT_EQ(TopFrame(s.to), 15) << what;
    EXPECT_EQ(Presses(), 1) << what;
  }
}

TEST_F(NavbarTest, PressingASlotThatIsNotShownDrawsNoButtonThere) {
  // The selection is put on slot 4 although its flag is 0; Enter still returns it.
  Bar("000011", 4);
  platform::PushKey(kEnter);
  EXPECT_EQ(PollNavigationBar(), 4);
  const MenuRect& r = ButtonRects[4];
  // The counted area is one pixel larger on each side, 162 by 31, so a frame drawn just outside
  // the slot would be found too.
  EXPECT_EQ(Count(0, r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1),
            (r.Right - r.Left + 3) * (r.Bottom - r.Top + 3));
}

TEST_F(NavbarTest, SteppingWithNoKeyStopLeavesTheSelectionAndReturns) {
  // All shown slots are flagged 2, so the search for the next stop finds none and must end by
  // itself instead of circling on.
  Bar("000222", 5);
  Type(kLeft);
  EXPECT_EQ(PollNavigationBar(), 0);
  EXPECT_EQ(SelectedButton, 5);
}

TEST_F(NavbarTest, EnterPressesTheSelectionAndEscTheEscapeSlot) {
  Bar("000111", 6);
  platform::PushKey(kEnter);
  EXPECT_EQ(PollNavigationBar(), 6);
  // Starts on slot 4, so Esc has to move the highlight to slot 5 as well as press it, with one
  // tone for both.
  Bar("000111", 4);
  platform::PushKey(kEsc);
  EXPECT_EQ(PollNavigationBar(), 5);
  EXPECT_EQ((std::pair{SelectedButton, HighlightedButton}), (std::pair<int16_t, int16_t>{5, 5}));
  EXPECT_EQ(TopFrame(5), 15);
  EXPECT_EQ(TopFrame(4), 1);
  EXPECT_EQ(Presses(), 1);
}

struct ClickCase {
  int x, y, buttons;
  int result;
};

// Around slot 5: x 237..396, y 437..465; slot 4 is not shown.
const ClickCase kClicks[] = {
    {237, 451, 1, 0}, {238, 451, 1, 5}, {396, 451, 1, 0}, {395, 451, 1, 5},
    {300, 437, 1, 0}, {300, 438, 1, 5}, {300, 465, 1, 0}, {300, 464, 1, 5},
    {300, 451, 2, 5}, {300, 451, 3, 0}, {300, 451, 4, 0}, {100, 451, 1, 0},
};

// Slot 5 takes clicks from 238 to 395 and from 438 to 464, its edges excluded. The click at x 100
// falls within slot 4, which is hidden, and does nothing.
TEST_F(NavbarTest, AClickPressesOnlyAShownButtonStrictlyInsideWithOneButton) {
  InstallMouse();
  for (const ClickCase& c : kClicks) {
    Pointer(c.x, c.y, 0);  // each click a new one: a button held into a new bar is ignored
    Bar("000011", 6);
    Pointer(c.x, c.y, c.buttons);
    std::string what =
        std::to_string(c.x) + ", " + std::to_string(c.y) + " buttons " + std::to_string(c.buttons);
    EXPECT_EQ(PollNavigationBar(), c.result) << what;
    // Unlike a click on the menu, a hit here moves the selection to the clicked slot; a miss
    // leaves it on 6.
    EXPECT_EQ(SelectedButton, c.result == 0 ? 6 : c.result) << what;
  }
}

// Polls every 10 ms from the press at t = 1000 until `held_ms`; the times of
// the polls that pressed slot 6, after the press itself.
std::vector<uint32_t> HoldSlotSix(RecordingBackend& backend, uint32_t held_ms) {
  std::vector<uint32_t> pressed;
  backend.now_ms = 1000;
  platform::MousePointerMoved(514, 451);
  platform::MouseButtonsChanged(1);
  for (uint32_t t = 0; t <= held_ms; t += 10) {
    backend.now_ms = 1000 + t;
    if (PollNavigationBar() == 6) pressed.push_back(t);
  }
  platform::MouseButtonsChanged(0);
  return pressed;
}

TEST_F(NavbarTest, AHeldStepButtonRepeatsLikeAHeldKeyAndAnyOtherActsOnce) {
  InstallMouse();
  Bar("000112", 5);  // a clickable slot need not be a key stop
  SoundOn = false;   // the press beep's wait would move the clock
  struct HoldCase {
    bool repeats;
    uint32_t held_ms;
    std::vector<uint32_t> pressed;
  };
  const HoldCase holds[] = {
      {true, 0, {0}},
      {true, 300, {0}},
      {true, 449, {0}},
      {true, 450, {0, 450}},
      {true, 649, {0, 450, 550}},
      {true, 1450, {0, 450, 550, 650, 750, 850, 950, 1050, 1150, 1250, 1350, 1450}},
      {false, 1450, {0}},
  };
  for (const HoldCase& h : holds) {
    ButtonRepeats[6] = h.repeats ? 1 : 0;
    EXPECT_EQ(HoldSlotSix(backend, h.held_ms), h.pressed)
        << (h.repeats ? "a step button" : "a one-off button") << " held " << h.held_ms << " ms";
    EXPECT_EQ(PollNavigationBar(), 0) << "released";
  }
}

// The repeat is the pressed button's alone, only while the pointer is on it,
// and a busy spell does not make up for the repeats it missed.
TEST_F(NavbarTest, AHeldButtonRepeatsOnlyOnItselfAndNeverInABurst) {
  InstallMouse();
  Bar("000111", 5);
  SoundOn = false;
  ButtonRepeats[4] = ButtonRepeats[6] = 1;
  Pointer(514, 451, 1);
  EXPECT_EQ(PollNavigationBar(), 6);
  platform::MousePointerMoved(118, 451);  // onto slot 4, which also repeats
  for (uint32_t t = 10; t <= 1000; t += 10) {
    backend.now_ms = t;
    EXPECT_EQ(PollNavigationBar(), 0) << "dragged onto slot 4 at " << t;
  }
  platform::MousePointerMoved(514, 451);  // back on slot 6
  backend.now_ms = 5000;
  EXPECT_EQ(PollNavigationBar(), 6);
  EXPECT_EQ(PollNavigationBar(), 0) << "one repeat for the missed ones";
  backend.now_ms = 5099;
  EXPECT_EQ(PollNavigationBar(), 0);
  backend.now_ms = 5100;
  EXPECT_EQ(PollNavigationBar(), 6);
  Pointer(514, 451, 0);
}

TEST_F(NavbarTest, WithSoundOffThePressedLookIsReplacedAtOnce) {
  Bar("000111", 6);
  // Switched off only after drawing, so just the press is silent.
  SoundOn = false;
  platform::PushKey(kEnter);
  EXPECT_EQ(PollNavigationBar(), 6);
  EXPECT_TRUE(backend.tones.empty());
  // Frame colour 15 shows the highlighted look is back by the time the poll returns.
  EXPECT_EQ(TopFrame(6), 15);
}

TEST_F(NavbarTest, WaitForKeyOrClickEndsOnAKeyOrOneButtonAndConsumesNothing) {
  InstallMouse();
  struct WaitCase {
    int buttons;
    int idle_points;  // the wait's keyboard tests before it ends
  };
  for (WaitCase w : {WaitCase{1, 0}, WaitCase{2, 0}, WaitCase{3, 3}, WaitCase{0, 3}}) {
    // The hook pushes its key at idle point 3 only. If the count ran on from an earlier case, that
    // number would not come again and the wait with no button down would not end.
    backend.idle_points = 0;
    Pointer(10, 10, w.buttons);
    backend.on_idle = [](int n) {
      if (n == 3) platform::PushKey('k');
    };
    WaitForKeyOrClick();
    EXPECT_EQ(backend.idle_points, w.idle_points) << "buttons " << w.buttons;
    if (w.idle_points > 0) {
      // Reading the key also empties the buffer; a leftover key would end the next case's wait at
      // once.
      EXPECT_EQ(ReadKey(), 'k') << "the key is left waiting";
    }
  }
}

TEST_F(NavbarTest, HelpBoxPutsThePageBackAndTheClosingArrowMovesNothing) {
  Bar("000011", 6);
  std::vector<uint8_t> before = Picture();
  std::string screen_while_up;
  int blue_while_up = 0;
  backend.on_idle = [&](int n) {
    if (n != 1) return;
    screen_while_up = ScreenName;
    blue_while_up = Count(9, 0, 0, 639, 479);
    Type(kLeft);
  };
  ScreenName = screens::kWienIntro.id;
  Type(kF1);
  EXPECT_EQ(PollNavigationBar(), 0);
  EXPECT_EQ(screen_while_up, "help");
  EXPECT_GT(blue_while_up, 100 * 100);
  EXPECT_EQ(ScreenName, screens::kWienIntro.id);
  EXPECT_EQ(Picture(), before);
  EXPECT_EQ(SelectedButton, 6);
  EXPECT_FALSE(platform::KeyWaiting());
  EXPECT_EQ(platform::ImageMemoryInUse(), 0u);
  EXPECT_TRUE(backend.tones.empty());
}

TEST_F(NavbarTest, HelpBoxFreesItsBufferWhenTheProgramEndsDuringItsWait) {
  Bar("000011", 6);
  backend.on_idle = [](int) { platform::ExitProgram(0); };  // the window is closed
  Type(kF1);
  // The exit must pass through the poll as an exception, and the saved screen must be released on
  // its way out.
  EXPECT_THROW(PollNavigationBar(), platform::ProgramExit);
  EXPECT_EQ(platform::ImageMemoryInUse(), 0u);
}

TEST_F(NavbarTest, HelpBoxWithoutMemoryRefuses) {
  Bar("000011", 6);
  std::vector<uint8_t> before = Picture();
  platform::SetImageMemoryLimit(1);
  Type(kF1);
  EXPECT_EQ(PollNavigationBar(), 0);
  EXPECT_EQ(Picture(), before);
  // The refusal is a 300 Hz tone, distinct from the 1000 Hz of a press.
  EXPECT_EQ(Tones(), (std::vector<int>{300, 0}));
}

}  // namespace
