// SPDX-License-Identifier: GPL-2.0-or-later
// Key translation tables. The keypad is read by its scan codes: with NumLock on
// its digits arrive as text, with NumLock off it is the cursor block.
#include "platform/sdl/keys.h"

#include "platform/key_codes.h"

namespace platform::sdl {
namespace {

struct ExtendedKey {
  SDL_Keycode sym;
  unsigned char scan;
};

constexpr ExtendedKey kExtendedKeys[] = {
    {SDLK_F1, keys::kF1},       {SDLK_F2, keys::kF2},      {SDLK_F3, keys::kF3},
    {SDLK_F4, keys::kF4},       {SDLK_F5, keys::kF5},      {SDLK_F6, keys::kF6},
    {SDLK_F7, keys::kF7},       {SDLK_F8, keys::kF8},      {SDLK_F9, keys::kF9},
    {SDLK_F10, keys::kF10},     {SDLK_HOME, keys::kHome},  {SDLK_UP, keys::kUp},
    {SDLK_PAGEUP, keys::kPgUp}, {SDLK_LEFT, keys::kLeft},  {SDLK_RIGHT, keys::kRight},
    {SDLK_END, keys::kEnd},     {SDLK_DOWN, keys::kDown},  {SDLK_PAGEDOWN, keys::kPgDn},
    {SDLK_INSERT, keys::kIns},  {SDLK_DELETE, keys::kDel},
};

struct KeypadKey {
  SDL_Scancode scan;
  unsigned char bios_scan;  // the cursor key it is while NumLock is off
};

constexpr KeypadKey kKeypadKeys[] = {
    {SDL_SCANCODE_KP_7, keys::kHome},  {SDL_SCANCODE_KP_8, keys::kUp},
    {SDL_SCANCODE_KP_9, keys::kPgUp},  {SDL_SCANCODE_KP_4, keys::kLeft},
    {SDL_SCANCODE_KP_6, keys::kRight}, {SDL_SCANCODE_KP_1, keys::kEnd},
    {SDL_SCANCODE_KP_2, keys::kDown},  {SDL_SCANCODE_KP_3, keys::kPgDn},
    {SDL_SCANCODE_KP_0, keys::kIns},   {SDL_SCANCODE_KP_PERIOD, keys::kDel},
};

KeyAction Code(unsigned char value) { return {KeyAction::Code, value}; }
KeyAction Extended(unsigned char scan) { return {KeyAction::Extended, scan}; }

}  // namespace

KeyAction TranslateKeyDown(SDL_Keycode sym, SDL_Scancode scan, Uint16 mod) {
  const bool alt = (mod & KMOD_ALT) != 0;
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
  if (sym == SDLK_F11 || (alt && enter)) return {KeyAction::ToggleFullscreen, 0};
  if (sym == SDLK_F12) return {KeyAction::Screenshot, 0};
  if (enter) return Code(keys::kEnter);
  if (sym == SDLK_ESCAPE) return Code(keys::kEsc);
  if (sym == SDLK_BACKSPACE) return Code(keys::kBackspace);
  if (sym == SDLK_TAB) return Code(keys::kTab);

  for (const KeypadKey& key : kKeypadKeys) {
    if (key.scan != scan) continue;
    // NumLock on: the digit or point comes through text input.
    if (mod & KMOD_NUM) return {};
    return Extended(key.bios_scan);
  }
  for (const ExtendedKey& key : kExtendedKeys) {
    if (key.sym == sym) return Extended(key.scan);
  }
  // Ctrl+letter types no text; Ctrl+Alt may be AltGr composing a character.
  if (ctrl && !alt && sym >= SDLK_a && sym <= SDLK_z) {
    return Code(static_cast<unsigned char>(sym - SDLK_a + 1));
  }
  return {};
}

std::string TranslateText(const char* utf8) {
  std::string codes;
  if (utf8 == nullptr) return codes;
  // Bytes of 128 and above belong to multi-byte sequences: skipped whole.
  for (const char* p = utf8; *p != '\0'; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c >= 32 && c <= 126) codes.push_back(static_cast<char>(c));
  }
  return codes;
}

}  // namespace platform::sdl
