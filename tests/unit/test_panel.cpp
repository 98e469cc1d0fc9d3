// SPDX-License-Identifier: GPL-2.0-or-later
// The control panel: keyboard moves that skip hidden buttons, presses by key
// and mouse (strictly inside, left or right button only), the keys that do
// nothing, the redraw's selection, and the help box with and without memory.
#include <string>
#include <vector>

#include "null_backend.h"
#include "platform/image_memory.h"
#include "platform/keyboard_feed.h"
#include "platform/mouse_feed.h"
#include "toolkit/panel.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"
#include "toolkit/session.h"

namespace {

// Scan codes that follow the zero byte of an extended key on a PC keyboard, as opposed to the
// character codes given to PushKey.
constexpr char kF1 = 59, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kDown = 80, kPgDn = 81;

// The explorer's layout by default: every button but 4.
class PanelTest : public NullBackendTest {
 protected:
  // Labels and flags are set before the panel is drawn, since the drawing depends on both. The
  // tests then start with button 1 selected.
  void SetUp() override {
    NullBackendTest::SetUp();
    EscapeButton = 8;
    for (int i = 1; i <= 8; ++i)
      PanelLabels[i] = std::string("B") + std::to_string(i);  // no false -Wrestrict at -O3
    Show("1235678");
    DrawControlPanel(PanelLabels);
  }
  // Sets the flags: the listed buttons are shown, the others hidden.
  static void Show(const std::string& buttons) {
    // Buttons count from 1, and each is looked up as its digit: "178" sets flags 1, 7 and 8 and
    // clears the rest.
    for (int i = 1; i <= 8; ++i) {
      PanelEnabled[i] = buttons.find(static_cast<char>('0' + i)) != std::string::npos ? 1 : 0;
    }
  }
  // The colour of a button's top frame line: 15 highlighted, 1 plain, 0 absent.
  int FrameColour(int b) const { return Pixel(PanelRects[b].Left + 10, PanelRects[b].Top); }
  // Samples the face near its left edge at half height. Button 1, with left 17, top 387 and bottom
  // 419, is read at (22, 403).
  int FaceColour(int b) const {
    return Pixel(PanelRects[b].Left + 5,
                 PanelRects[b].Top + (PanelRects[b].Bottom - PanelRects[b].Top) / 2);
  }
  std::vector<uint8_t> Picture() const {
    const auto& px = platform::Screen().pixels;
    return std::vector<uint8_t>(px.begin(), px.end());
  }
};

struct MoveCase {
  const char* shown;
  int from;
  char scan;
  int to;
};

// Left and Right go along the rows in reading order and wrap; Up and Down go to
// the other row, to the button drawn there or the nearest one in that row.
TEST_F(PanelTest, KeyboardMovesSkipHiddenButtonsAndWrap) {
  const MoveCase cases[] = {
      {"1235678", 3, kRight, 5}, {"1235678", 5, kLeft, 3}, {"1235678", 1, kLeft, 8},
      {"1235678", 8, kRight, 1}, {"1235678", 1, kDown, 5}, {"1235678", 5, kUp, 1},
      {"1235678", 6, kDown, 2},  {"1235678", 3, kUp, 7},   {"1235678", 8, kDown, 3},
      {"1235678", 8, kUp, 3},    {"178", 1, kRight, 7},    {"178", 1, kUp, 7},
      {"178", 8, kUp, 1},        {"178", 7, kPgUp, 1},     {"178", 1, kPgDn, 8},
      {"356", 6, kPgUp, 3},      {"356", 3, kPgDn, 6},     {"8", 8, kRight, 8},
      {"8", 8, kDown, 8},        {"1256", 2, kDown, 6},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(std::string(c.shown) + " from " + std::to_string(c.from) + " key " +
                 std::to_string(c.scan));
    Show(c.shown);
    RedrawControlPanel(PanelLabels);
    PanelSelected = static_cast<int16_t>(c.from);
    HighlightPanelButton(PanelSelected);
    platform::PushExtendedKey(static_cast<unsigned char>(c.scan));
    EXPECT_EQ(PollControlPanel(), 0);
    EXPECT_EQ(PanelSelected, c.to);
    EXPECT_EQ(HighlightedButton, c.to);
    EXPECT_EQ(FrameColour(c.to), 15);
    if (c.from != c.to) {
      EXPECT_EQ(FrameColour(c.from), 1);
    }
  }
}

TEST_F(PanelTest, EnterAndSpacePressTheSelectionAndEscTheEscapeButton) {
  EXPECT_EQ(PanelSelected, 1);
  // Moves from 1 to 2 first, so that the results below show the current selection being pressed,
  // not a fixed button.
  platform::PushExtendedKey(kRight);
  PollControlPanel();
  platform::PushKey(13);
  EXPECT_EQ(PollControlPanel(), 2);
  platform::PushKey(32);
  EXPECT_EQ(PollControlPanel(), 2);

  // Esc presses button 8 without selecting it first; afterwards 8 is the
  // highlighted button, so the next move takes its highlight off again.
  platform::PushKey(27);
  EXPECT_EQ(PollControlPanel(), 8);
  EXPECT_EQ(PanelSelected, 8);
  EXPECT_EQ(HighlightedButton, 8);
  EXPECT_EQ(FrameColour(8), 15);
  EXPECT_EQ(FrameColour(2), 1);
  platform::PushExtendedKey(kRight);
  PollControlPanel();
  EXPECT_EQ(PanelSelected, 1);
  EXPECT_EQ(FrameColour(1), 15);
  EXPECT_EQ(FrameColour(8), 1);
}

TEST_F(PanelTest, OtherKeysAreConsumedAndCtrlSSwitchesTheSound) {
  const std::vector<uint8_t> before = Picture();
  for (unsigned char key : {'a', '7', 'Q'}) {
    platform::PushKey(key);
    EXPECT_EQ(PollControlPanel(), 0);
  }
  platform::PushExtendedKey(83);  // Del
  EXPECT_EQ(PollControlPanel(), 0);
  // An empty queue shows that the ignored keys were taken out by the poll; otherwise they would
  // come up again in the next one.
  EXPECT_FALSE(platform::KeyWaiting());
  EXPECT_TRUE(Picture() == before);
  EXPECT_EQ(PanelSelected, 1);

  platform::PushKey(19);
  EXPECT_EQ(PollControlPanel(), 0);
  EXPECT_FALSE(SoundOn);
  // No tone has a frequency of -1, so finding it unchanged after the move proves that nothing was
  // played.
  backend.tone_hz = -1;
  platform::PushExtendedKey(kRight);
  PollControlPanel();
  EXPECT_EQ(PanelSelected, 2);
  EXPECT_EQ(backend.tone_hz, -1);  // the move is silent now
  platform::PushKey(19);
  PollControlPanel();
  EXPECT_TRUE(SoundOn);
}

// + and - press the buttons the selected one's setting steps with; a button
// that steps nothing takes them without a press.
TEST_F(PanelTest, PlusAndMinusPressTheStepsOfTheSelectedSetting) {
  PanelMore[1] = PanelMore[5] = 1;
  PanelLess[1] = PanelLess[5] = 5;
  struct StepCase {
    int selected;
    char key;
    int pressed;
  } cases[] = {{1, '+', 1}, {1, '-', 5}, {5, '+', 1}, {5, '=', 1},
               {5, '-', 5}, {2, '+', 0}, {8, '-', 0}};
  for (const StepCase& c : cases) {
    SCOPED_TRACE(std::string(1, c.key) + " on " + std::to_string(c.selected));
    PanelSelected = static_cast<int16_t>(c.selected);
    HighlightPanelButton(PanelSelected);
    platform::PushKey(static_cast<unsigned char>(c.key));
    EXPECT_EQ(PollControlPanel(), c.pressed);
    EXPECT_EQ(PanelSelected, c.pressed == 0 ? c.selected : c.pressed);
  }
  PanelMore.fill(0);
  PanelLess.fill(0);
}

struct MouseCase {
  int x, y, buttons;
  int result;
};

TEST_F(PanelTest, MousePressesOnlyStrictlyInsideShownButtons) {
  MousePresent = true;
  // Button 1 spans x 17..153, y 387..419; button 4 (hidden) x 476..612.
  const MouseCase cases[] = {
      {85, 403, 1, 1}, {85, 403, 2, 1},  {18, 388, 1, 1},  {152, 418, 2, 1}, {85, 403, 3, 0},
      {85, 403, 4, 0}, {85, 403, 0, 0},  {17, 403, 1, 0},  {153, 403, 1, 0}, {85, 387, 1, 0},
      {85, 419, 1, 0}, {544, 403, 1, 0}, {160, 403, 1, 0}, {544, 449, 1, 8}, {238, 449, 2, 6},
  };
  for (const MouseCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " b" +
                 std::to_string(c.buttons));
    PanelSelected = 3;
    platform::MouseButtonsChanged(0);  // each case a click of its own
    platform::MousePointerMoved(c.x, c.y);
    platform::MouseButtonsChanged(c.buttons);
    EXPECT_EQ(PollControlPanel(), c.result);
    EXPECT_EQ(PanelSelected, c.result == 0 ? 3 : c.result);
  }
  platform::MouseButtonsChanged(0);
}

TEST_F(PanelTest, AKeyInTheSamePollOverridesTheMouseOnlyWhenItPresses) {
  MousePresent = true;
  platform::MousePointerMoved(85, 403);
  platform::MouseButtonsChanged(1);
  platform::PushExtendedKey(kRight);
  // The mouse press on 1 is still the result although the arrow moves the selection on to 2. Esc
  // does press, so in the next poll its 8 replaces the mouse's 1 while the mouse button is still
  // held.
  EXPECT_EQ(PollControlPanel(), 1);
  EXPECT_EQ(PanelSelected, 2);
  platform::PushKey(27);
  EXPECT_EQ(PollControlPanel(), 8);
  platform::MouseButtonsChanged(0);
}

TEST_F(PanelTest, RedrawSelectsTheFirstShownButtonAndClearsHiddenOnes) {
  // Starts from a highlighted button that stays shown, so the redraw has to take that highlight
  // off as well as select 3.
  PanelSelected = 6;
  HighlightPanelButton(6);
  Show("35678");
  RedrawControlPanel(PanelLabels);
  EXPECT_EQ(PanelSelected, 3);
  EXPECT_EQ(FrameColour(3), 15);
  EXPECT_EQ(FrameColour(6), 1);
  for (int b : {1, 2, 4}) {
    EXPECT_EQ(FrameColour(b), 0) << b;
    EXPECT_EQ(FaceColour(b), 0) << b;
  }
  EXPECT_EQ(FaceColour(5), 11);
}

// Answers the help box's wait for a key, noting what the screen showed then.
class HelpBackend : public NullBackend {
 public:
  // Runs while the help box is waiting. The key pushed here ends that wait; without it the poll
  // would not return.
  void IdlePoint() override {
    ++idle_points;
    screen_then = ScreenName;
    for (uint8_t p : platform::Screen().pixels) box_pixels += p == 9;
    platform::PushKey('x');
  }
  std::string screen_then;
  long box_pixels = 0;
};

TEST_F(PanelTest, HelpBoxShowsOverThePanelAndPutsTheScreenBack) {
  HelpBackend help;
  platform::SetBackend(&help);
  ScreenName = screens::kCloudsExplorer.id;
  const std::vector<uint8_t> before = Picture();
  platform::PushExtendedKey(kF1);
  EXPECT_EQ(PollControlPanel(), 0);
  EXPECT_EQ(help.screen_then, "help");
  EXPECT_GT(help.box_pixels, 100 * 60);
  EXPECT_TRUE(Picture() == before);
  EXPECT_EQ(ScreenName, screens::kCloudsExplorer.id);
  EXPECT_EQ(platform::ImageMemoryInUse(), 0u);
  EXPECT_FALSE(platform::KeyWaiting());
  platform::SetBackend(&backend);
}

// Answers the about box's wait with F1, then the button help's with a key.
class AboutBackend : public HelpBackend {
 public:
  void IdlePoint() override {
    screens.push_back(ScreenName);
    if (screens.size() == 1)
      platform::PushExtendedKey(kF1);
    else
      platform::PushKey('x');
  }
  std::vector<std::string> screens;
};

TEST_F(PanelTest, F1ShowsTheScreensAboutBoxAndF1ThereTheButtonHelp) {
  constexpr std::string_view kLines[] = {"a line"};
  const AboutText about{"Title", kLines, kLines, kLines};
  PanelAbout = &about;
  ScreenName = "test-explorer";
  const std::vector<uint8_t> before = Picture();
  for (bool on_to_button_help : {true, false}) {
    AboutBackend help;
    if (!on_to_button_help) help.screens.push_back("answered with a key");
    platform::SetBackend(&help);
    platform::PushExtendedKey(kF1);
    EXPECT_EQ(PollControlPanel(), 0);
    const std::vector<std::string> want =
        on_to_button_help ? std::vector<std::string>{"about", "help"}
                          : std::vector<std::string>{"answered with a key", "about"};
    EXPECT_EQ(help.screens, want);
    EXPECT_TRUE(Picture() == before);
    EXPECT_EQ(ScreenName, "test-explorer");
    EXPECT_EQ(platform::ImageMemoryInUse(), 0u);
    EXPECT_FALSE(platform::KeyWaiting());
    platform::SetBackend(&backend);
  }
  PanelAbout = nullptr;
}

TEST_F(PanelTest, WithoutMemoryF1ShowsNothingAndMakesNoSound) {
  const std::vector<uint8_t> before = Picture();
  // With no image memory the screen under the box can't be saved, so the box must not open at all:
  // no drawing, no tone and no wait for a key.
  platform::SetImageMemoryLimit(0);
  backend.tone_hz = -1;
  platform::PushExtendedKey(kF1);
  platform::PushKey('x');  // would close a box; without one the flush takes it
  EXPECT_EQ(PollControlPanel(), 0);
  EXPECT_TRUE(Picture() == before);
  EXPECT_EQ(backend.tone_hz, -1);
  EXPECT_EQ(backend.idle_points, 0);
  EXPECT_FALSE(platform::KeyWaiting());
}

}  // namespace
