// SPDX-License-Identifier: GPL-2.0-or-later
// Looking up the screens of toolkit/screens.h.
#include "toolkit/screens.h"

#include <iterator>

namespace {

// No two screens share an id.
constexpr bool IdsAreUnique() {
  for (size_t a = 0; a < std::size(screens::kAll); ++a) {
    // Starting b just past a compares each pair once and no entry with itself.
    for (size_t b = a + 1; b < std::size(screens::kAll); ++b) {
      if (screens::kAll[a].id == screens::kAll[b].id) return false;
    }
  }
  return true;
}
// A repeated id stops the build; FindScreen returns the first match, so the later screen could not
// be found.
static_assert(IdsAreUnique());

}  // namespace

const ScreenInfo* FindScreen(std::string_view id) {
  for (const ScreenInfo& s : screens::kAll) {
    // The pointer leads into the constant table and stays valid for the whole run.
    if (s.id == id) return &s;
  }
  return nullptr;
}

std::string_view HelpOf(ScreenInput input) {
  switch (input) {
    case ScreenInput::Menu:
      return "menu";
    case ScreenInput::Bar:
      return "bar";
    case ScreenInput::Panel:
      return "panel";
    default:
      return "";
  }
}
