// SPDX-License-Identifier: GPL-2.0-or-later
// Browser keys to the keyboard buffer's codes: KeyboardEvent.key (which follows
// the user's layout and NumLock) and, for Ctrl+letter on layouts without Latin
// letters, KeyboardEvent.code. Pure, no emscripten: tested natively.
#pragma once

#include <string_view>

#include "platform/backend_kit.h"

namespace platform::web {

// A key's action (platform/backend_kit.h); `take` stops the browser's own use
// of the key (scrolling, saving the page, moving the focus).
using WebKeyAction = platform::KeyAction;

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
