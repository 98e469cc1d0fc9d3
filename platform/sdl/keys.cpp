// Key translation tables. The keypad is read by its scan codes: with NumLock on
// its digits arrive as text, with NumLock off it is the cursor block.
#include "platform/sdl/keys.h"

namespace platform::sdl {
namespace {

struct ExtendedKey {
  SDL_Keycode sym;
  unsigned char scan;
};

constexpr ExtendedKey kExtendedKeys[] = {
    {SDLK_F1, 59},       {SDLK_F2, 60},    {SDLK_F3, 61},       {SDLK_F4, 62},
    {SDLK_F5, 63},       {SDLK_F6, 64},    {SDLK_F7, 65},       {SDLK_F8, 66},
    {SDLK_F9, 67},       {SDLK_F10, 68},   {SDLK_HOME, 71},     {SDLK_UP, 72},
    {SDLK_PAGEUP, 73},   {SDLK_LEFT, 75},  {SDLK_RIGHT, 77},    {SDLK_END, 79},
    {SDLK_DOWN, 80},     {SDLK_PAGEDOWN, 81}, {SDLK_INSERT, 82}, {SDLK_DELETE, 83},
};

struct KeypadKey {
  SDL_Scancode scan;
  unsigned char bios_scan;  // the cursor key it is while NumLock is off
};

constexpr KeypadKey kKeypadKeys[] = {
    {SDL_SCANCODE_KP_7, 71}, {SDL_SCANCODE_KP_8, 72}, {SDL_SCANCODE_KP_9, 73},
    {SDL_SCANCODE_KP_4, 75}, {SDL_SCANCODE_KP_6, 77}, {SDL_SCANCODE_KP_1, 79},
    {SDL_SCANCODE_KP_2, 80}, {SDL_SCANCODE_KP_3, 81}, {SDL_SCANCODE_KP_0, 82},
    {SDL_SCANCODE_KP_PERIOD, 83},
};

KeyAction Code(unsigned char value) { return {KeyAction::Code, value}; }
KeyAction Extended(unsigned char scan) { return {KeyAction::Extended, scan}; }

}  // namespace

KeyAction TranslateKeyDown(SDL_Keycode sym, SDL_Scancode scan, Uint16 mod) {
  const bool alt = (mod & KMOD_ALT) != 0;
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
  if (sym == SDLK_F11 || (alt && enter)) return {KeyAction::ToggleFullscreen, 0};
  if (enter) return Code(13);
  if (sym == SDLK_ESCAPE) return Code(27);
  if (sym == SDLK_BACKSPACE) return Code(8);
  if (sym == SDLK_TAB) return Code(9);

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
