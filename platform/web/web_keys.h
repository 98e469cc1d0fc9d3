// SPDX-License-Identifier: GPL-2.0-or-later
// Browser keys to the keyboard buffer's codes: KeyboardEvent.key (which follows
// the user's layout and NumLock) and, for Ctrl+letter on layouts without Latin
// letters, KeyboardEvent.code. Pure, no emscripten: tested natively.
#pragma once

#include <string_view>

namespace platform::web {

struct WebKeyAction {
  enum Kind { None, Code, Extended, ToggleFullscreen };
  Kind kind = None;
  unsigned char value = 0;  // the code, or the scan code after the 0
  // The browser's own use of the key is stopped (scrolling, saving the page,
  // moving the focus); keys the program does not use stay the browser's.
  bool take = false;
};

struct WebKey {
  std::string_view key;   // KeyboardEvent.key: "a", "Enter", "ArrowUp", "F1", ...
  std::string_view code;  // KeyboardEvent.code: "KeyA", "Numpad8", ...
  bool ctrl = false, alt = false, meta = false;
  // The page is shown in a frame of another page: Tab and Shift+Tab move the
  // focus out of it, as on the rest of that page.
  bool embedded = false;
};

WebKeyAction TranslateWebKey(const WebKey& key);

}  // namespace platform::web
