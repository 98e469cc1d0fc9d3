// SPDX-License-Identifier: GPL-2.0-or-later
// The browser's key table: KeyboardEvent.key and code to the keyboard buffer's
// codes, which keys stay the browser's, and Ctrl+letter on non-Latin layouts.
#include <gtest/gtest.h>

#include "platform/web/web_keys.h"

using platform::web::TranslateWebKey;
using platform::web::WebKey;
using platform::web::WebKeyAction;

TEST(WebKeys, KeysToCodes) {
  struct Case {
    WebKey key;
    WebKeyAction::Kind kind;
    int value;
    bool take;
  };
  const Case cases[] = {
      {{"a", "KeyA"}, WebKeyAction::Code, 'a', true},
      {{"Q", "KeyA"}, WebKeyAction::Code, 'Q', true},     // the layout's letter, not the place
      {{"5", "Numpad5"}, WebKeyAction::Code, '5', true},  // NumLock on
      {{"ArrowUp", "Numpad8"}, WebKeyAction::Extended, 72, true},  // NumLock off
      {{" ", "Space"}, WebKeyAction::Code, 32, true},
      {{"Enter", "NumpadEnter"}, WebKeyAction::Code, 13, true},
      {{"Escape", "Escape"}, WebKeyAction::Code, 27, true},
      {{"Backspace", "Backspace"}, WebKeyAction::Code, 8, true},
      {{"Tab", "Tab"}, WebKeyAction::Code, 9, true},
      {{"F1", "F1"}, WebKeyAction::Extended, 59, true},
      {{"F10", "F10"}, WebKeyAction::Extended, 68, false},
      {{"PageDown", "PageDown"}, WebKeyAction::Extended, 81, true},
      {{"Delete", "Delete"}, WebKeyAction::Extended, 83, true},
      {{"s", "KeyS", true}, WebKeyAction::Code, 19, true},   // Ctrl+S: sound
      {{"S", "KeyS", true}, WebKeyAction::Code, 19, true},   // with Shift too
      {{"ы", "KeyS", true}, WebKeyAction::Code, 19, true},   // a Cyrillic layout
      {{"r", "KeyR", true}, WebKeyAction::Code, 18, false},  // reaches the program, still reloads
      {{"Enter", "Enter", false, true}, WebKeyAction::ToggleFullscreen, 0, true},
      {{"@", "KeyQ", true, true}, WebKeyAction::Code, '@', true},  // AltGr composes
  };
  for (const Case& c : cases) {
    const WebKeyAction got = TranslateWebKey(c.key);
    EXPECT_EQ(got.kind, c.kind) << c.key.key;
    EXPECT_EQ(got.value, c.value) << c.key.key;
    EXPECT_EQ(got.take, c.take) << c.key.key;
  }
}

TEST(WebKeys, BrowserKeysAndOthersStayTheBrowsers) {
  const WebKey left_alone[] = {
      {"F5", "F5"},
      {"F11", "F11"},
      {"F12", "F12"},
      {"f", "KeyF", false, true},         // Alt+letter: the browser's menus
      {"c", "KeyC", false, false, true},  // Meta+letter
      {"é", "KeyE"},
      {"Shift", "ShiftLeft"},
      {"+", "Equal", true},  // Ctrl+Plus zooms
      {"Tab", "Tab", false, false, false,
       true},  // in a frame (with Shift too): to the page around it
  };
  for (const WebKey& key : left_alone) {
    const WebKeyAction got = TranslateWebKey(key);
    EXPECT_EQ(got.kind, WebKeyAction::None) << key.key;
    EXPECT_FALSE(got.take) << key.key;
  }
}
