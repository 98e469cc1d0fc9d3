// SPDX-License-Identifier: GPL-2.0-or-later
// The state dump the scripted driver writes: JSON strings of single-byte text,
// the fields every dump has, and the fields that come with the screen shown.
#include <gtest/gtest.h>

#include "lessons/cloud_renderer.h"
#include "lessons/electron_clouds.h"
#include "shell/choices.h"
#include "shell/state_dump.h"
#include "toolkit/menu.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"

namespace {

// Compares whole results, surrounding quotes included, so a missing or an extra character fails
// too.
TEST(StateDump, JsonStringEscapesQuotesControlAndHighBytes) {
  EXPECT_EQ(JsonString("plain text"), "\"plain text\"");
  EXPECT_EQ(JsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
  // Newline and tab take the four-digit form, not the short \n and \t; 0x7f is escaped like the
  // codes below 32.
  EXPECT_EQ(JsonString(std::string("\n\t\x01\x7f", 4)), "\"\\u000a\\u0009\\u0001\\u007f\"");
  // The explicit length 3 keeps the trailing NUL in the string. Bytes above 0x7f must count as
  // unsigned: 0xa2 gives 00a2, with no sign extension.
  EXPECT_EQ(JsonString(std::string("\xa2\xfa\x00", 3)), "\"\\u00a2\\u00fa\\u0000\"");
}

TEST(StateDump, FieldsOfTheMenuAndOfTheScreenShown) {
  MenuTitle = "VELMORA";
  MenuCount = 2;
  MenuItems[1] = "1. QUANTUM";
  MenuItems[2] = "2. \"ATOMS\"";
  // Items count from 1, so with MenuCount at 2 this third one must stay out of the list.
  MenuItems[3] = "3. NOT SHOWN";
  MenuSelected = 2;
  ScreenName = screens::kMenu.id;
  std::string menu = StateDumpJson();
  EXPECT_NE(menu.find("\"menu_items\": [\"1. QUANTUM\", \"2. \\\"ATOMS\\\"\"]"), std::string::npos)
      << menu;
  // Keys ending in a colon are checked for presence alone, since this test sets no value for them.
  for (const char* field :
       {"\"screen\": \"menu\"", "\"menu_title\": \"VELMORA\"", "\"menu_count\": 2",
        "\"menu_selected\": 2", "\"sound_on\": ", "\"mouse_present\": ", "\"mouse_visible\": ",
        "\"mouse_x\": ", "\"mouse_y\": ", "\"mouse_y_min\": ", "\"mouse_y_max\": ",
        "\"selected_button\": ", "\"highlighted_button\": ", "\"escape_button\": ",
        "\"panel_selected\": ", "\"image_memory_in_use\": "}) {
    EXPECT_NE(menu.find(field), std::string::npos) << field;
  }
  for (const char* absent : {"page_title", "temperature", "sweep_end"}) {
    EXPECT_EQ(menu.find(absent), std::string::npos) << absent;
  }

  // Changing ScreenName is what brings in the quantum numbers and the sweep end.
  ScreenName = screens::kCloudsExplorer.id;
  HydrogenAtomsChoice = 3;
  CloudL = 2;
  CloudM = -1;
  CloudSweepEnd = 411;
  std::string clouds = StateDumpJson();
  for (const char* field : {"\"n\": 3", "\"l\": 2", "\"m\": -1", "\"sweep_end\": 411"}) {
    EXPECT_NE(clouds.find(field), std::string::npos) << field;
  }

  ScreenName = screens::kTopic.id;
  PageTitle = "Wien\xa2s law";
  EXPECT_NE(StateDumpJson().find("\"page_title\": \"Wien\\u00a2s law\""), std::string::npos);
  ScreenName = screens::kTitle.id;
  // These globals outlive the test, so the menu is left empty.
  MenuCount = 0;
}

}  // namespace
