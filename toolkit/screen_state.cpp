// SPDX-License-Identifier: GPL-2.0-or-later
// What the user is looking at, for the scripted driver's dumps: the screen's
// name, a topic page's title and the values a screen lists.
#include "toolkit/screen_state.h"

#include <algorithm>

#include "toolkit/screens.h"
#include "toolkit/start_values.h"

// Keeps the record of what is on screen in plain globals: a screen name, a list of named values
// and two lists of drawn texts. Drawing code reports its texts through NoteScreenText, which files
// them under the help box while a HelpScreen object lives and under the screen otherwise. The
// values are tied to the screen name, so a set made under another name empties the list first.
std::string ScreenName(screens::kTitle.id);
std::string PageTitle;
const StartValues kScreenStateStart(ScreenName, PageTitle);

namespace {
// Counts the HelpScreen objects alive: nested boxes share one text list, emptied as the first
// opens and as the last closes.
int help_screens_up = 0;
}  // namespace

std::vector<ScreenText> HelpBoxTexts;
const StartValues kHelpBoxTextsStart(HelpBoxTexts, help_screens_up);

HelpScreen::HelpScreen(const ScreenInfo& screen) : previous_(ScreenName) {
  ScreenName = screen.id;
  if (help_screens_up++ == 0) HelpBoxTexts.clear();
}
// Boxes must close in the reverse order of opening, since each puts back the name it found.
HelpScreen::~HelpScreen() {
  ScreenName = previous_;
  if (--help_screens_up == 0) HelpBoxTexts.clear();
}
bool HelpScreen::Showing() { return help_screens_up > 0; }

std::string ScreenValuesOwner;
std::vector<ScreenValue> ScreenValues;
const StartValues kScreenValuesStart(ScreenValuesOwner, ScreenValues);

namespace {

ScreenValue& ValueNamed(std::string_view name) {
  if (ScreenValuesOwner != ScreenName) {
    ScreenValues.clear();
    ScreenValuesOwner = ScreenName;
  }
  auto found = std::find_if(ScreenValues.begin(), ScreenValues.end(),
                            [name](const ScreenValue& v) { return v.name == name; });
  if (found != ScreenValues.end()) return *found;
  // The reference handed back holds only until the list next grows or is cleared.
  ScreenValues.emplace_back().name = std::string(name);
  return ScreenValues.back();
}

}  // namespace

void SetScreenValue(std::string_view name, double number) {
  ScreenValue& v = ValueNamed(name);
  v.is_text = false;
  v.number = number;
}

void SetScreenValue(std::string_view name, std::string_view text) {
  ScreenValue& v = ValueNamed(name);
  v.is_text = true;
  v.text = std::string(text);
}

void ClearScreenValues() {
  ScreenValues.clear();
  ScreenValuesOwner.clear();
}

std::vector<ScreenText> ScreenTexts;
const StartValues kScreenTextsStart(ScreenTexts);

void NoteScreenText(const ScreenText& text) {
  if (text.text.empty()) return;
  if (HelpScreen::Showing()) {
    if (HelpBoxTexts.size() < kMaxScreenTexts) HelpBoxTexts.push_back(text);
    return;
  }
  // Position and font together identify a readout, so "6" drawn over "5" replaces it, while
  // another font at the same point adds an entry.
  auto same_place = std::find_if(ScreenTexts.begin(), ScreenTexts.end(), [&](const ScreenText& t) {
    return t.x == text.x && t.y == text.y && t.font == text.font;
  });
  if (same_place != ScreenTexts.end()) {
    *same_place = text;
  } else if (ScreenTexts.size() < kMaxScreenTexts) {
    ScreenTexts.push_back(text);
  }
}

std::string WithArrowNames(std::string_view line, std::string_view names) {
  const size_t dash = line.find(" - ");
  if (dash == std::string_view::npos) return std::string(line);
  return "Keys " + std::string(names) + std::string(line.substr(dash));
}

void DropScreenTexts(int x1, int y1, int x2, int y2) {
  std::erase_if(ScreenTexts, [&](const ScreenText& t) {
    // Only the point a text was placed at is tested, edges included; a text that starts outside
    // and reaches in stays.
    return t.x >= std::min(x1, x2) && t.x <= std::max(x1, x2) && t.y >= std::min(y1, y2) &&
           t.y <= std::max(y1, y2);
  });
}
