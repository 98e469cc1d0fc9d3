// SPDX-License-Identifier: GPL-2.0-or-later
// The state dump: the courseware's globals (toolkit/, shell/choices.h, the
// lessons) and the mouse driver and image memory of the platform, as JSON.
#include "shell/state_dump.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "lessons/cloud_renderer.h"
#include "lessons/electron_clouds.h"
#include "lessons/wiens_law.h"
#include "platform/image_memory.h"
#include "platform/mouse_driver.h"
#include "shell/choices.h"
#include "toolkit/menu.h"
#include "toolkit/navbar.h"
#include "toolkit/panel.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"
#include "toolkit/session.h"

namespace {

// Accumulates the fields as text in the order they are added. The opening brace comes with the
// first field, so Close needs at least one field before it; StateDumpJson meets this by writing
// "screen" first. Names are not checked for duplicates: one added twice appears twice.
class JsonObject {
 public:
  // json_value goes in verbatim, so it must already be valid JSON; String and the menu array pass
  // their text through JsonString first.
  void Field(std::string_view name, const std::string& json_value) {
    text_ += text_.empty() ? "{\n  " : ",\n  ";
    text_ += JsonString(name) + ": " + json_value;
  }
  void Number(std::string_view name, long long value) { Field(name, std::to_string(value)); }
  void Bool(std::string_view name, bool value) { Field(name, value ? "true" : "false"); }
  void String(std::string_view name, std::string_view value) { Field(name, JsonString(value)); }
  std::string Close() const { return text_ + "\n}\n"; }

 private:
  std::string text_;
};

std::string MenuItemsArray() {
  // Entry 0 is skipped, so the highest usable index is size - 1. A MenuCount of zero or less gives
  // "[]", while menu_count still reports the raw number.
  int count = std::clamp<int>(MenuCount, 0, static_cast<int>(MenuItems.size()) - 1);
  std::string out = "[";
  for (int i = 1; i <= count; ++i) {
    if (i > 1) out += ", ";
    out += JsonString(MenuItems[i]);
  }
  return out + "]";
}

void AddScreenFields(JsonObject& dump) {
  if (ScreenName == screens::kTopic.id) {
    dump.String("page_title", PageTitle);
  } else if (ScreenName == screens::kWienExplorer.id) {
    dump.Number("temperature", WienTemperature);
  } else if (ScreenName == screens::kCloudsExplorer.id) {
    dump.Number("n", HydrogenAtomsChoice);
    dump.Number("l", CloudL);
    dump.Number("m", CloudM);
    dump.Number("sweep_end", CloudSweepEnd);
  }
  // Values listed by another screen stay out of this one's dump.
  if (ScreenValuesOwner != ScreenName) return;
  for (const ScreenValue& v : ScreenValues) {
    if (v.is_text) {
      dump.String(v.name, v.text);
    } else if (!std::isfinite(v.number)) {
      dump.Field(v.name, "null");  // JSON has no infinities
    } else {
      char number[32];
      // Ten significant digits: 0.5 gives 0.5 and 12345678901 gives 1.23456789e+10, both valid
      // JSON numbers. The longest results, such as -1.234567891e-308, fit the buffer easily.
      std::snprintf(number, sizeof number, "%.10g", v.number);
      dump.Field(v.name, number);
    }
  }
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 32 || c >= 127) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string StateDumpJson() {
  const platform::MouseState& mouse = platform::Mouse();
  JsonObject dump;
  dump.String("screen", ScreenName);
  dump.String("menu_title", MenuTitle);
  dump.Field("menu_items", MenuItemsArray());
  dump.Number("menu_count", MenuCount);
  dump.Number("menu_selected", MenuSelected);
  dump.Bool("sound_on", SoundOn);
  dump.Bool("mouse_present", MousePresent);
  dump.Bool("mouse_visible", platform::MouseCursorVisible());
  dump.Number("mouse_x", mouse.x);
  dump.Number("mouse_y", mouse.y);
  dump.Number("mouse_y_min", mouse.y_min);
  dump.Number("mouse_y_max", mouse.y_max);
  dump.Number("selected_button", SelectedButton);
  dump.Number("highlighted_button", HighlightedButton);
  dump.Number("escape_button", EscapeButton);
  dump.Number("panel_selected", PanelSelected);
  dump.Number("image_memory_in_use", static_cast<long long>(platform::ImageMemoryInUse()));
  // Comes last, so the fields that depend on the screen follow the fixed ones.
  AddScreenFields(dump);
  return dump.Close();
}
