// The key codes the polls act on: plain codes, and the scan codes that follow
// a 0 for extended keys.
#pragma once

enum KeyCode : unsigned char {
  kCtrlS = 19,
  kEnter = 13,
  kEsc = 27,
  kSpace = 32,
  kF1 = 59,
  kUp = 72,
  kPgUp = 73,
  kLeft = 75,
  kRight = 77,
  kDown = 80,
  kPgDn = 81,
};
