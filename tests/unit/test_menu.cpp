// SPDX-License-Identifier: GPL-2.0-or-later
// The menu widget: item geometry, the keys with wrap-around, digits and Esc,
// the mouse hit rules, the closing wipe, the status line's sound switch, and
// the help box with and without memory.
#include <string>

#include "platform/keyboard_feed.h"
#include "platform/program_exit.h"
#include "test_toolkit_fixture.h"
#include "toolkit/screens.h"

namespace {

using namespace toolkit_test;

// Tests draw a menu with Show, feed it a key or a pointer state, and call RunMenu, which here
// makes one poll and returns the chosen item or 0. Results are read back from the globals, the
// pixels and the tones.
class MenuTest : public ToolkitTest {
 protected:
  // An n-item menu drawn with item `selected` highlighted.
  void Show(int n, int selected = 1) {
    // Items count from 1. All 16 entries are written, so a longer menu shown earlier leaves no
    // text behind.
    for (int i = 1; i <= 16; ++i) MenuItems[i] = i <= n ? std::to_string(i) + ". Item" : "";
    MenuCount = static_cast<int16_t>(n);
    MenuSelected = static_cast<int16_t>(selected);
    DrawMenu(MenuItems);
    // Drawing beeps for the highlight; dropping that tone lets Presses count only what the test
    // itself causes.
    backend.tones.clear();
  }
  // The frame colour on the top edge of item i: 12 highlighted, 1 plain, 12 pressed.
  int TopFrame(int i) const { return Pixel(MenuItemRects[i].Left + 20, MenuItemRects[i].Top); }
  // The colour of the pattern's set pixels on item i's face (11 plain, 9 pressed).
  int FaceColour(int i) const {
    // The face is a pattern, so one probe could land on an unset pixel. Seven neighbours in one
    // row are tried and the first that isn't 0 is returned, or 0 if there is none.
    const MenuRect& r = MenuItemRects[i];
    for (int x = r.Left + 5; x < r.Left + 12; ++x)
      if (Pixel(x, r.Top + 6) != 0) return Pixel(x, r.Top + 6);
    return 0;
  }
  int Presses() const {
    int n = 0;
    // The beep for a highlight or a choice is 1000 Hz; other tones, such as the 300 Hz refusal,
    // don't count.
    for (int hz : Tones()) n += hz == 1000;
    return n;
  }
};

struct LayoutCase {
  int count;
  std::vector<int> tops;
};

// The last item's top stays at 434 and the others sit 45 pixels apart above it, so five items
// start at 434 - 4 * 45 = 254 and eight at 434 - 7 * 45 = 119.
TEST_F(MenuTest, ItemsStackUpFromFifteenPixelsAboveTheBottom) {
  for (const LayoutCase& c : {LayoutCase{5, {254, 299, 344, 389, 434}},
                              LayoutCase{8, {119, 164, 209, 254, 299, 344, 389, 434}}}) {
    Show(c.count);
    for (int i = 1; i <= c.count; ++i) {
      const MenuRect& r = MenuItemRects[i];
      EXPECT_EQ((std::vector<int>{r.Top, r.Bottom, r.Left, r.Right}),
                (std::vector<int>{c.tops[i - 1], c.tops[i - 1] + 30, 79, 556}))
          << "item " << i << " of " << c.count;
    }
    EXPECT_EQ(TopFrame(1), 12) << "item 1 highlighted";
    for (int i = 2; i <= c.count; ++i) EXPECT_EQ(TopFrame(i), 1) << "item " << i << " plain";
    // Colours 0 and 15 together must cover all 640 * 13 = 8320 pixels of rows 467 to 479, which
    // leaves room for no other colour.
    EXPECT_EQ(Count(0, 0, 467, 639, 479) + Count(15, 0, 467, 639, 479), 640 * 13)
        << "status line in 0 and 15 only";
  }
}

// Both the count and the selection are out of range here. Ten items put the first top at 434 - 9 *
// 45 = 29, Down lands on item 1 as it does from a last item, and the wipe starts 5 pixels higher,
// at 24.
TEST_F(MenuTest, ACountBeyondTheRectangleTableShowsOnlyTenItems) {
  Show(12, 12);
  EXPECT_EQ(MenuItemRects[1].Top, 29) << "ten items, the first under the banner";
  EXPECT_EQ(MenuItemRects[10].Top, 434);
  platform::PushExtendedKey(kDown);
  EXPECT_EQ(RunMenu(), 0);
  EXPECT_EQ(MenuSelected, 1);
  EXPECT_EQ(TopFrame(1), 12);
  CloseMenu();
  EXPECT_EQ(Count(0, 74, 24, 561, 479), (561 - 74 + 1) * (479 - 24 + 1)) << "all ten wiped";
}

// Calls DrawMenu directly because Show would clear the very tone being counted.
TEST_F(MenuTest, DrawingAMenuBeepsOnceForItsHighlight) {
  MenuCount = 3;
  MenuSelected = 2;
  DrawMenu(MenuItems);
  EXPECT_EQ(Presses(), 1);
  EXPECT_EQ(ScreenName, screens::kMenu.id);
  EXPECT_EQ(TopFrame(2), 12);
}

// A first code of 0 marks an extended key, whose second code follows it. A result of 0 with a
// changed selection is a move; a result above 0 is a choice.
struct KeyCase {
  int selected;
  std::vector<char> codes;  // one keystroke
  int result;
  int selected_after;
  int presses;
};

// All rows use five items: Down from 5 wraps to 1, Up from 1 to 5, and Esc chooses item 5 from
// anywhere. A digit beyond the count, such as 6, is ignored without a beep.
const KeyCase kKeys[] = {
    {1, {0, kDown}, 0, 2, 1}, {5, {0, kDown}, 0, 1, 1}, {5, {0, kRight}, 0, 1, 1},
    {1, {0, kUp}, 0, 5, 1},   {1, {0, kLeft}, 0, 5, 1}, {3, {0, kUp}, 0, 2, 1},
    {2, {0, kPgDn}, 0, 5, 1}, {4, {0, kPgUp}, 0, 1, 1}, {2, {'3'}, 3, 3, 1},
    {2, {'5'}, 5, 5, 1},      {2, {'6'}, 0, 2, 0},      {2, {'9'}, 0, 2, 0},
    {2, {'0'}, 0, 2, 0},      {2, {kEsc}, 5, 5, 1},     {4, {kEnter}, 4, 4, 1},
    {3, {kSpace}, 3, 3, 1},   {2, {0, 71}, 0, 2, 0},    {2, {'\t'}, 0, 2, 0},
};

TEST_F(MenuTest, KeysMoveWrapChooseOrAreIgnored) {
  for (const KeyCase& k : kKeys) {
    Show(5, k.selected);
    if (k.codes[0] == 0) {
      platform::PushExtendedKey(static_cast<unsigned char>(k.codes[1]));
    } else {
      platform::PushKey(static_cast<unsigned char>(k.codes[0]));
    }
    std::string what =
        "from " + std::to_string(k.selected) + ", key " + std::to_string(k.codes.back());
    EXPECT_EQ(RunMenu(), k.result) << what;
    EXPECT_EQ(MenuSelected, k.selected_after) << what;
    EXPECT_EQ(Presses(), k.presses) << what;
    EXPECT_FALSE(platform::KeyWaiting()) << what << ": both codes consumed";
  }
}

// The picture is compared whole, so even a redraw that altered one pixel would fail.
TEST_F(MenuTest, AnEmptyPollAnswersNothingAndChangesNothing) {
  Show(5, 3);
  std::vector<uint8_t> before = Picture();
  EXPECT_EQ(RunMenu(), 0);
  EXPECT_EQ(backend.idle_points, 1) << "the poll looks at the keyboard once";
  EXPECT_EQ(Picture(), before);
}

struct ClickCase {
  int x, y, buttons;
  int result;
};

// Around item 2 of 5: y 299..329, x 79..556.
const ClickCase kClicks[] = {
    {79, 314, 1, 0},  {80, 314, 1, 2},  {556, 314, 1, 0}, {555, 314, 1, 2}, {300, 299, 1, 0},
    {300, 300, 1, 2}, {300, 329, 1, 0}, {300, 328, 1, 2}, {300, 292, 1, 0}, {300, 314, 2, 2},
    {300, 314, 3, 0}, {300, 314, 4, 0}, {300, 314, 0, 0},
};

TEST_F(MenuTest, AClickChoosesOnlyStrictlyInsideWithOneButton) {
  InstallMouse();
  for (const ClickCase& c : kClicks) {
    Pointer(c.x, c.y, 0);  // each click a new one: a button held into a new menu is ignored
    // Item 4 is selected while the clicks aim at item 2, so a click that moved the selection would
    // show.
    Show(5, 4);
    Pointer(c.x, c.y, c.buttons);
    std::string what =
        std::to_string(c.x) + ", " + std::to_string(c.y) + " buttons " + std::to_string(c.buttons);
    EXPECT_EQ(RunMenu(), c.result) << what;
    EXPECT_EQ(MenuSelected, 4) << what << ": a click leaves the selection";
    if (c.result != 0) {
      EXPECT_EQ(FaceColour(2), 9) << what << ": item 2 pressed";
    }
  }
}

TEST_F(MenuTest, AHeldButtonChoosesOnceHoweverLongItIsHeld) {
  InstallMouse();
  Show(5);
  // y 404 lies in item 4, which spans 389 to 419.
  Pointer(300, 404, 1);
  EXPECT_EQ(RunMenu(), 4);
  for (uint32_t ms : {10u, 500u, 2000u}) {
    // Only the clock moves; the button is never released, so none of these polls may count as a
    // new press.
    backend.now_ms = ms;
    EXPECT_EQ(RunMenu(), 0) << "held for " << ms << " ms";
  }
  EXPECT_EQ(Presses(), 1);
}

TEST_F(MenuTest, AKeyInTheSamePollAsAClickHasTheLastWord) {
  InstallMouse();
  Show(5);
  Pointer(300, 269, 1);  // item 1
  platform::PushKey('3');
  EXPECT_EQ(RunMenu(), 3);
  // The button has to go up and down again, because a press that has already been answered isn't
  // answered twice.
  Pointer(300, 269, 0);
  Pointer(300, 269, 1);
  platform::PushKey('\t');
  EXPECT_EQ(RunMenu(), 1) << "a key that chooses nothing leaves the click's choice";
}

TEST_F(MenuTest, CloseMenuWipesFromAboveTheItemsToTheBottomAndSparesTheRest) {
  Show(5);
  SetFillStyle(SolidFill, 4);
  // With the whole screen in colour 4, every pixel of 0 found later was put there by the wipe.
  Bar(0, 0, 639, 479);
  platform::PushKey('x');
  CloseMenu();
  // The wiped area runs from 249, which is item 1's top of 254 less 5, to the bottom row: 488 *
  // 231 = 112728 pixels.
  const int wiped = (561 - 74 + 1) * (479 - 249 + 1);
  EXPECT_EQ(Count(0, 74, 249, 561, 479), wiped) << "5 pixels round the items, to the bottom";
  // The last bottom strips, still closing in after the top ones have met them,
  // pass a little above item 1 in the middle, where the menu screen is clear.
  EXPECT_EQ(Count(0, 0, 0, 639, 479) - wiped, Count(0, 304, 229, 331, 248));
  EXPECT_EQ(Extent(0), (Box{74, 229, 561, 479}));
  EXPECT_FALSE(platform::KeyWaiting()) << "keys typed meanwhile are discarded";
}

TEST_F(MenuTest, CtrlSSwitchesTheSoundAndRedrawsOnlyTheStatusLine) {
  Show(5);
  std::vector<uint8_t> on = Picture();
  platform::PushKey(kCtrlS);
  EXPECT_EQ(RunMenu(), 0);
  EXPECT_FALSE(SoundOn);
  std::vector<uint8_t> off = Picture();
  // The first 467 * 640 pixels are rows 0 to 466, everything above the status line.
  EXPECT_TRUE(std::equal(on.begin(), on.begin() + 467 * 640, off.begin())) << "above the line";
  EXPECT_NE(on, off) << "the status text changed";
  EXPECT_GT(Count(15, 0, 467, 639, 479), 0);
  platform::PushExtendedKey(kDown);
  RunMenu();
  EXPECT_TRUE(backend.tones.empty()) << "silent move";
  platform::PushKey(kCtrlS);
  RunMenu();
  EXPECT_TRUE(SoundOn);
  EXPECT_TRUE(std::equal(on.begin() + 467 * 640, on.end(), Picture().begin() + 467 * 640))
      << "the status line is back as it was";
}

TEST_F(MenuTest, HelpBoxWaitsForAKeyAndPutsTheScreenBackPixelForPixel) {
  Show(5);
  std::vector<uint8_t> before = Picture();
  std::string screen_while_up;
  size_t memory_while_up = 0;
  int blue_while_up = 0;
  // RunMenu doesn't return while the box is up, so its state can only be sampled from the idle
  // hook, which then pushes the key that ends the wait.
  backend.on_idle = [&](int n) {
    if (n != 1) return;
    screen_while_up = ScreenName;
    memory_while_up = platform::ImageMemoryInUse();
    blue_while_up = Count(9, 0, 0, 639, 479);
    platform::PushExtendedKey(kDown);  // an arrow closes it and moves nothing
  };
  platform::PushExtendedKey(kF1);
  EXPECT_EQ(RunMenu(), 0);
  EXPECT_EQ(screen_while_up, "help");
  EXPECT_GT(memory_while_up, 0u);
  EXPECT_GT(blue_while_up, 100 * 100);
  EXPECT_EQ(Picture(), before);
  EXPECT_EQ(MenuSelected, 1);
  EXPECT_FALSE(platform::KeyWaiting()) << "the arrow's second code is discarded";
  EXPECT_EQ(platform::ImageMemoryInUse(), 0u);
  EXPECT_EQ(ScreenName, screens::kMenu.id);
}

TEST_F(MenuTest, HelpBoxFreesItsBufferWhenTheProgramEndsDuringItsWait) {
  Show(5);
  backend.on_idle = [](int) { platform::ExitProgram(0); };  // the window is closed
  platform::PushExtendedKey(kF1);
  // The exception passes through the waiting help box, so its buffer must be given back during
  // unwinding, not just after a key.
  EXPECT_THROW(RunMenu(), platform::ProgramExit);
  EXPECT_EQ(platform::ImageMemoryInUse(), 0u);
}

TEST_F(MenuTest, HelpBoxWithoutMemoryRefusesAndLeavesTheMenu) {
  Show(5);
  std::vector<uint8_t> before = Picture();
  // One byte is too little for the buffer that saves the screen under the box, so the request for
  // it fails.
  platform::SetImageMemoryLimit(1);
  platform::PushExtendedKey(kF1);
  EXPECT_EQ(RunMenu(), 0);
  EXPECT_EQ(Picture(), before);
  // The refusal is a 300 Hz tone followed by 0, which ends it.
  EXPECT_EQ(Tones(), (std::vector<int>{300, 0}));
  EXPECT_EQ(backend.idle_points, 0) << "no wait for a key";
}

}  // namespace
