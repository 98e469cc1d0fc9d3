// SPDX-License-Identifier: GPL-2.0-or-later
// What the user is looking at, for the scripted driver's dumps: the screen's
// name, a topic page's title and the values a screen lists.
#include "toolkit/screen_state.h"

#include <algorithm>

#include "toolkit/screens.h"
#include "toolkit/start_values.h"

std::string ScreenName(screens::kTitle.id);
std::string PageTitle;
const StartValues kScreenStateStart(ScreenName, PageTitle);

HelpScreen::HelpScreen(const ScreenInfo& screen) : previous_(ScreenName) { ScreenName = screen.id; }
HelpScreen::~HelpScreen() { ScreenName = previous_; }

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
