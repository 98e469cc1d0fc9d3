// The browser key table. F5, F11, F12, Meta and Alt combinations stay the
// browser's; of Ctrl+letter only Ctrl+S, which the program uses, is taken.
#include "platform/web/web_keys.h"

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
    {"Enter", Code(13)},
    {"Escape", Code(27)},
    {"Backspace", Code(8)},
    {"Tab", Code(9)},
    {" ", Code(32)},
    {"F1", Extended(59)},
    {"F2", Extended(60, false)},
    {"F3", Extended(61, false)},
    {"F4", Extended(62, false)},
    {"F6", Extended(64, false)},
    {"F7", Extended(65, false)},
    {"F8", Extended(66, false)},
    {"F9", Extended(67, false)},
    {"F10", Extended(68, false)},
    {"Home", Extended(71)},
    {"ArrowUp", Extended(72)},
    {"PageUp", Extended(73)},
    {"ArrowLeft", Extended(75)},
    {"ArrowRight", Extended(77)},
    {"End", Extended(79)},
    {"ArrowDown", Extended(80)},
    {"PageDown", Extended(81)},
    {"Insert", Extended(82)},
    {"Delete", Extended(83)},
};

constexpr unsigned char kCtrlS = 19;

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
  return Code(value, value == kCtrlS);
}

}  // namespace

WebKeyAction TranslateWebKey(const WebKey& key) {
  if (key.meta) return {};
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
