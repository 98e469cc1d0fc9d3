// SPDX-License-Identifier: GPL-2.0-or-later
// What the user is looking at, for the scripted driver's dumps: the name of the
// screen shown and, on a topic page, its title. Screens set these as they open.
// Screens with settings and readouts of their own (the explorers) list them as
// named values, shown in the dumps while that screen is up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/screens.h"

extern std::string ScreenName;  // the id of a screen of toolkit/screens.h
extern std::string PageTitle;   // the topic page's title while ScreenName is "topic"

// A help box is up: the screen reads "help" until the box closes.
class HelpScreen {
 public:
  explicit HelpScreen(const ScreenInfo& screen = screens::kHelp);
  ~HelpScreen();
  HelpScreen(const HelpScreen&) = delete;
  HelpScreen& operator=(const HelpScreen&) = delete;
  // Whether a help box is up now.
  static bool Showing();

 private:
  std::string previous_;
};

// One value a screen shows: a number, or a text when is_text is set.
struct ScreenValue {
  std::string name;
  bool is_text = false;
  double number = 0;
  std::string text;
};

// The values belong to the screen that was shown when the first was set; a
// dump lists them only while that screen is shown (not under its help box).
extern std::string ScreenValuesOwner;
extern std::vector<ScreenValue> ScreenValues;

// Sets (adds, or replaces by name) a value of the screen shown now.
void SetScreenValue(std::string_view name, double number);
void SetScreenValue(std::string_view name, std::string_view text);
void ClearScreenValues();

// The texts drawn since the screen was last cleared, in the order first
// drawn: those of the session's DrawStyledText (font bytes) and of DrawMarkup
// (row markup); what a page says in words, for screen readers. A text drawn
// where one of the same font was (a readout drawn again) takes its place,
// ClearArea drops those it clears, and at most kMaxScreenTexts are kept.
struct ScreenText {
  int x, y, font;
  bool markup;
  std::string text;
};
constexpr size_t kMaxScreenTexts = 200;
extern std::vector<ScreenText> ScreenTexts;
// While a HelpScreen is up, the texts drawn are the help box's: they go here,
// in the order drawn, and are gone with the box; the screen's stay as they were.
extern std::vector<ScreenText> HelpBoxTexts;
void NoteScreenText(const ScreenText& text);
// A help line whose blanks before " - " hold drawn arrows, as it is read:
// "Keys" and the arrows' names, then the line from its " - " on.
std::string WithArrowNames(std::string_view line, std::string_view names);
void DropScreenTexts(int x1, int y1, int x2, int y2);  // those placed in the box
