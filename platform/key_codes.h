// SPDX-License-Identifier: GPL-2.0-or-later
// The keyboard codes as the program reads them from the buffer, the same for
// every backend: a plain key is its character code, an extended key is a 0
// followed by its scan code. Backends translate into these, the polls act on them.
#pragma once

namespace keys {

// Plain codes (printable keys are their characters).
enum Plain : unsigned char {
  kBackspace = 8,
  kTab = 9,
  kEnter = 13,
  kCtrlS = 19,  // Ctrl+letter is the letter's place in the alphabet, 1..26
  kEsc = 27,
  kSpace = 32,
};

// The scan codes that follow the 0 of an extended key.
enum Scan : unsigned char {
  kF1 = 59,
  kF2 = 60,
  kF3 = 61,
  kF4 = 62,
  kF5 = 63,
  kF6 = 64,
  kF7 = 65,
  kF8 = 66,
  kF9 = 67,
  kF10 = 68,
  kHome = 71,
  kUp = 72,
  kPgUp = 73,
  kLeft = 75,
  kRight = 77,
  kEnd = 79,
  kDown = 80,
  kPgDn = 81,
  kIns = 82,
  kDel = 83,
};

}  // namespace keys
