// SPDX-License-Identifier: GPL-2.0-or-later
// The screen reader's text, read from the courseware's globals: the menu
// table, the texts a screen has drawn (toolkit/screen_state.h), the screen's
// values, the navigation bar's and the control panel's buttons.
#include "shell/screen_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "lessons/electron_clouds.h"
#include "lessons/title_screen.h"
#include "shell/choices.h"
#include "toolkit/menu.h"
#include "toolkit/navbar.h"
#include "toolkit/panel.h"
#include "toolkit/row_markup.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"

namespace {

// Runs of spaces as one, none at the ends.
std::string Tidy(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// A line, unless it is empty or the line before again (a title drawn twice).
std::string ReadText(const ScreenText& t) {
  return t.markup ? MarkupAsReadText(t.text) : FontTextAsUtf8(t.text);
}

void AddLine(std::string& text, std::string_view line) {
  const std::string tidy = Tidy(line) + "\n";
  if (tidy.size() == 1 || text == tidy || text.ends_with("\n" + tidy)) return;
  text += tidy;
}

std::string MenuText() {
  std::string text;
  AddLine(text, Tidy(MenuTitle) + " menu");
  const int count = std::min<int>(MenuCount, static_cast<int>(MenuItems.size()) - 1);
  for (int i = 1; i <= count; ++i) AddLine(text, MenuItems[i]);
  if (MenuSelected >= 1 && MenuSelected <= count)
    AddLine(text, "Selected: " + MenuItems[MenuSelected]);
  AddLine(text, StatusLineText());
  return text;
}

// The units the screens' value names end in, as they are read.
struct Unit {
  std::string_view suffix, read;
};
constexpr Unit kUnits[] = {
    {"_per_s", "per second"},
    {"_percent", "%"},
    {"_nm", "nm"},
    {"_pm", "pm"},
    {"_fm", "fm"},
    {"_kev", "keV"},
    {"_mev", "MeV"},
    {"_ev", "eV"},
    {"_deg", "degrees"},
    {"_thz", "THz"},
    {"_fs", "fs"},
    {"_v", "V"},
    {"_s", "s"},
};

// A value of the screen as "name: value unit" ("wavelength: 450 nm").
std::string ValueLine(const ScreenValue& v) {
  std::string_view name = v.name;
  std::string_view unit;
  for (const Unit& u : kUnits) {
    if (name.size() > u.suffix.size() && name.ends_with(u.suffix)) {
      name.remove_suffix(u.suffix.size());
      unit = u.read;
      break;
    }
  }
  std::string line(name);
  for (char& c : line) c = c == '_' ? ' ' : c;
  if (v.is_text) return line + ": " + v.text;
  if (!std::isfinite(v.number)) return line + ": none";
  char number[32];
  std::snprintf(number, sizeof number, "%.4g", v.number);
  line += ": ";
  line += number;
  if (!unit.empty()) {
    if (unit != "%") line += ' ';
    line += unit;
  }
  return line;
}

// From the screen table: every explorer and experiment screen with its panel.
bool HasControlPanel() {
  const ScreenInfo* screen = FindScreen(ScreenName);
  return screen != nullptr && screen->input == ScreenInput::Panel;
}

// The buttons shown (the control panel's or the navigation bar's) and the
// selected one.
void AddButtons(std::string& text) {
  std::string buttons, selected;
  if (HasControlPanel()) {
    for (int slot = 1; slot <= 8; ++slot) {
      if (PanelEnabled[slot] == 0) continue;
      const std::string label = Tidy(PanelLabels[slot] + " " + PanelLabels[8 + slot]);
      buttons += (buttons.empty() ? "" : ", ") + label;
      if (slot == PanelSelected) selected = label;
    }
  } else {
    for (int slot = 1; slot < static_cast<int>(ButtonEnabled.size()); ++slot) {
      if (ButtonEnabled[slot] == 0) continue;
      buttons += (buttons.empty() ? "" : ", ") + Tidy(ButtonLabels[slot]);
      if (slot == SelectedButton) selected = Tidy(ButtonLabels[slot]);
    }
  }
  if (buttons.empty()) return;
  AddLine(text, "Buttons: " + buttons);
  if (!selected.empty()) AddLine(text, "Selected button: " + selected);
}

std::string PageText() {
  std::string text;
  if (ScreenName == screens::kTopic.id) AddLine(text, PageTitle);
  for (const ScreenText& t : ScreenTexts) AddLine(text, ReadText(t));
  if (ScreenName == "clouds-explorer") {
    AddLine(text, "n = " + std::to_string(HydrogenAtomsChoice) + ", l = " + std::to_string(CloudL) +
                      ", m = " + std::to_string(CloudM));
  }
  if (ScreenValuesOwner == ScreenName && ScreenName != screens::kQuiz.id) {
    for (const ScreenValue& v : ScreenValues) {
      if (v.name != "frame" && v.name != "ticks") AddLine(text, ValueLine(v));
    }
  }
  const bool has_bar = ScreenName != screens::kTopic.id && ScreenName != screens::kQuiz.id;
  if (has_bar) {
    AddButtons(text);
    AddLine(text, StatusLineText());
  }
  return text;
}

// A help box's lines, under a heading of its own when it has none.
std::string HelpText() {
  std::string text;
  if (HelpBoxTexts.empty() || Tidy(ReadText(HelpBoxTexts.front())) != "HELP") AddLine(text, "Help");
  for (const ScreenText& t : HelpBoxTexts) AddLine(text, ReadText(t));
  return text;
}

}  // namespace

std::string ScreenReaderText() {
  if (HelpScreen::Showing()) return HelpText();
  if (ScreenName == screens::kTitle.id) return TitleScreenText();
  if (ScreenName == screens::kMenu.id) return MenuText();
  return PageText();
}
