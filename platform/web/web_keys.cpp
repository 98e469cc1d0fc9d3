// SPDX-License-Identifier: GPL-2.0-or-later
// The browser key table. F5, F11, F12, Meta and Alt combinations stay the
// browser's; of Ctrl+letter only Ctrl+S, which the program uses, is taken.
// The page's loader (index.html) stops the same keys while the program loads.
#include "platform/web/web_keys.h"

#include "platform/key_codes.h"

namespace platform::web {
namespace {

struct NamedKey {
  std::string_view name;
  WebKeyAction action;
};

constexpr WebKeyAction Code(unsigned char value, bool take = true) {
  return {WebKeyAction::Code, value, take};
}
constexpr WebKeyAction Extended(unsigned char scan, bool take = true) {
  return {WebKeyAction::Extended, scan, take};
}

// F2..F10 have no use in the program but reach it as the keyboard would give
// them; the browser keeps them too (find, address bar, ...).
constexpr NamedKey kNamedKeys[] = {
    {"Enter", Code(keys::kEnter)},
    {"Escape", Code(keys::kEsc)},
    {"Backspace", Code(keys::kBackspace)},
    {"Tab", Code(keys::kTab)},
    {" ", Code(keys::kSpace)},
    {"F1", Extended(keys::kF1)},
    {"F2", Extended(keys::kF2, false)},
    {"F3", Extended(keys::kF3, false)},
    {"F4", Extended(keys::kF4, false)},
    {"F6", Extended(keys::kF6, false)},
    {"F7", Extended(keys::kF7, false)},
    {"F8", Extended(keys::kF8, false)},
    {"F9", Extended(keys::kF9, false)},
    {"F10", Extended(keys::kF10, false)},
    {"Home", Extended(keys::kHome)},
    {"ArrowUp", Extended(keys::kUp)},
    {"PageUp", Extended(keys::kPgUp)},
    {"ArrowLeft", Extended(keys::kLeft)},
    {"ArrowRight", Extended(keys::kRight)},
    {"End", Extended(keys::kEnd)},
    {"ArrowDown", Extended(keys::kDown)},
    {"PageDown", Extended(keys::kPgDn)},
    {"Insert", Extended(keys::kIns)},
    {"Delete", Extended(keys::kDel)},
};

// A letter of the Latin alphabet as 1..26, or 0.
int LetterNumber(char c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 1;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
  return 0;
}

WebKeyAction CtrlLetter(const WebKey& key) {
  int letter = key.key.size() == 1 ? LetterNumber(key.key[0]) : 0;
  // "KeyS" is the key where S sits on a US keyboard: used only when the
  // layout's own character is no Latin letter.
  if (letter == 0 && key.code.size() == 4 && key.code.substr(0, 3) == "Key") {
    letter = LetterNumber(key.code[3]);
  }
  if (letter == 0) return {};
  const auto value = static_cast<unsigned char>(letter);
  return Code(value, value == keys::kCtrlS);
}

}  // namespace

WebKeyAction TranslateWebKey(const WebKey& key) {
  if (key.meta || (key.embedded && key.key == "Tab")) return {};
  if (key.key == "Enter" && key.alt) return {WebKeyAction::ToggleFullscreen, 0, true};
  const bool alt_gr = key.ctrl && key.alt;  // how some systems report AltGr
  if (key.alt && !alt_gr) return {};
  if (key.ctrl && !alt_gr) {
    for (const NamedKey& named : kNamedKeys) {
      if (named.name == key.key && named.name.size() > 1) return named.action;
    }
    return CtrlLetter(key);
  }
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == key.key) return named.action;
  }
  if (key.key.size() == 1) {
    const auto c = static_cast<unsigned char>(key.key[0]);
    if (c > 32 && c < 127) return Code(c);
  }
  return {};
}

}  // namespace platform::web
