// SPDX-License-Identifier: GPL-2.0-or-later
// The screen reader's text: markup and font bytes read as UTF-8, the texts a
// screen has drawn (replaced where drawn again, dropped where cleared), the
// menu's and an explorer's text, and the news the page announces.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/key_codes.h"
#include "platform/keyboard_feed.h"
#include "platform/web/reader_text.h"
#include "shell/screen_text.h"
#include "test_toolkit_fixture.h"
#include "toolkit/panel.h"
#include "toolkit/row_markup.h"

namespace {

using platform::web::ReaderNews;
using toolkit_test::ToolkitTest;

// A ^{} or _{} group becomes raised or lowered signs only as a whole: when it can't be turned, as
// with p or n+1, its text stays after the bare ^ or _ and only the braces go.
TEST(ScreenText, MarkupAndFontBytesReadAsText) {
  const std::pair<const char*, const char*> markup[] = {
      {"E = mc^{2}", "E = mc²"},
      {"σ = 5.67×10^{-8} W/(m^{2}K^{4})", "σ = 5.67×10⁻⁸ W/(m²K⁴)"},
      {"f_{0} and λ_{p}", "f₀ and λ_p"},  // a letter has no subscript form
      {"^{235}_{92}U", "²³⁵₉₂U"},         // stacked figures
      {"x^{n+1}", "x^n+1"},
      {"plain text", "plain text"},
  };
  for (const auto& [text, read] : markup) EXPECT_EQ(MarkupAsReadText(text), read) << text;
  // Byte A2 reads as λ and FA as a raised dot. The two spaces stay two here; joining them is left
  // to the text of the whole screen.
  EXPECT_EQ(FontTextAsUtf8("\xA2  T = .002898 m\xFAK"), "λ  T = .002898 m·K");
  // The literal is split because b is a hex digit and would be taken into the \xFF escape. The
  // length 4 counts a, 01, FF and b.
  EXPECT_EQ(FontTextAsUtf8(std::string("a\x01\xFF"
                                       "b",
                                       4)),
            "ab");  // no sign: left out
}

// The first line decides: if it differs, the whole text is news; if it is the same, only lines
// that were not there before are, in their order on the screen.
TEST(ScreenText, NewsIsTheWholeOfANewScreenOrTheNewLines) {
  struct Case {
    const char* before;
    const char* now;
    const char* news;
  };
  const Case cases[] = {
      {"", "VELMORA menu\n1. A\nSelected: 1. A\n", "VELMORA menu\n1. A\nSelected: 1. A\n"},
      {"VELMORA menu\n1. A\n2. B\nSelected: 1. A\n", "VELMORA menu\n1. A\n2. B\nSelected: 2. B\n",
       "Selected: 2. B\n"},
      {"VELMORA menu\n1. A\n", "ATOMS menu\n1. A\n", "ATOMS menu\n1. A\n"},  // another screen
      {"WIEN\nT = 2600 K\n1115 nm\nBack\n", "WIEN\nT = 2626 K\n1104 nm\nBack\n",
       "T = 2626 K\n1104 nm\n"},
      {"QUIZ\nQuestion\nHint\n", "QUIZ\nQuestion\n", ""},  // a line gone: nothing new to say
      {"QUIZ\nA\n", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ReaderNews(c.before, c.now), c.news) << c.now;
}

TEST_F(ToolkitTest, TextsDrawnAreKeptInOrderReplacedWhereDrawnAgainAndDroppedWhereCleared) {
  ClearScreen();
  DrawStyledText("TITLE", 20, 25, TitleTextStyle);
  DrawStyledText("T = 2600 K", 200, 370, BodyBoldTextStyle);
  DrawMarkup("E = mc^{2}", RowKind::Formula, 20, 100, 15);
  // Same place as the first readout, so it takes over entry 1 instead of becoming a fourth, and
  // the reading order stays as first drawn.
  DrawStyledText("T = 2626 K", 200, 370, BodyBoldTextStyle);  // the readout again
  ASSERT_EQ(ScreenTexts.size(), 3u);
  EXPECT_EQ(ScreenTexts[0].text, "TITLE");
  EXPECT_EQ(ScreenTexts[1].text, "T = 2626 K");
  EXPECT_TRUE(ScreenTexts[2].markup);
  // The band from y 90 to 110 takes in the formula drawn at y 100, but neither the title at 25 nor
  // the readout at 370.
  ClearArea(0, 90, 639, 110);
  ASSERT_EQ(ScreenTexts.size(), 2u);
  EXPECT_EQ(ScreenTexts[1].text, "T = 2626 K");
  ClearScreen();
  EXPECT_TRUE(ScreenTexts.empty());
}

TEST_F(ToolkitTest, TheMenusTextHasItsTitleItemsSelectionAndStatusLine) {
  MenuTitle = "ATOMS";
  // Items count from 1, so a count of 2 ends the list before entry 3, though that entry holds
  // text.
  MenuCount = 2;
  MenuItems[1] = "1. ONE";
  MenuItems[2] = "2.  TWO";
  MenuItems[3] = "3. NOT SHOWN";
  MenuSelected = 2;
  ScreenName = "menu";
  SoundOn = false;
  EXPECT_EQ(ScreenReaderText(),
            "ATOMS menu\n1. ONE\n2. TWO\nSelected: 2. TWO\nSound OFF. For help press <F1>.\n");
}

TEST_F(ToolkitTest, AnExplorersTextHasItsWordsReadoutsButtonsAndStatusLine) {
  ScreenName = "compton-explorer";
  ClearScreenValues();
  ClearScreen();
  DrawStyledText("COMPTON  SCATTERING", 20, 25, TitleTextStyle);
  SetScreenValue("angle_deg", 90.0);
  SetScreenValue("wavelength_pm", 71.1);
  SetScreenValue("target", "gold");
  // A value that is not a number is still read out, as "none", while "frame" is left out
  // altogether.
  SetScreenValue("air_nm", NAN);
  SetScreenValue("frame", 12.0);  // a counter no one reads
  PanelLabels[1] = "Angle";
  // The label at 9 is the second part of button 1's, and the two are read as one: "Angle larger".
  PanelLabels[9] = "larger";
  PanelEnabled[1] = 1;
  PanelLabels[2] = "Quit";
  PanelEnabled[2] = 1;
  PanelSelected = 2;
  EXPECT_EQ(ScreenReaderText(),
            "COMPTON SCATTERING\nangle: 90 degrees\nwavelength: 71.1 pm\ntarget: gold\nair: none\n"
            "Buttons: Angle larger, Quit\nSelected button: Quit\nSound ON. For help press <F1>.\n");
}

TEST_F(ToolkitTest, AHelpBoxIsReadOutWhileUpAndTheScreenAgainOnceClosed) {
  MenuTitle = "ATOMS";
  MenuCount = 1;
  MenuItems[1] = "1. ONE";
  MenuSelected = 1;
  DrawMenu(MenuItems);
  const std::string menu = ScreenReaderText();
  std::string while_up;
  // The box waits for a key at the first idle point, the one moment its text can be taken; the
  // space pushed then closes it.
  backend.on_idle = [&](int n) {
    if (n != 1) return;
    while_up = ScreenReaderText();
    platform::PushKey(keys::kSpace);
  };
  // Queued before the menu runs, so that F1 is the first key it reads.
  platform::PushExtendedKey(keys::kF1);
  RunMenu();
  // The inner find gives the end of the first line and the outer one the end of the second, so
  // exactly two lines are compared, newlines included.
  EXPECT_EQ(while_up.substr(0, while_up.find('\n', while_up.find('\n') + 1) + 1),
            "HELP\nKeys Down, Right - to select next menu item.\n");
  for (const char* line :
       {"Keys Up, Left - to select previous menu item.\n", "CTRL+S - Sound ON/OFF\n"})
    EXPECT_NE(while_up.find(line), std::string::npos) << while_up;
  EXPECT_EQ(while_up.find("1. ONE"), std::string::npos) << "the menu under the box is not read";
  EXPECT_EQ(ScreenReaderText(), menu);
  EXPECT_TRUE(HelpBoxTexts.empty());
}

}  // namespace
