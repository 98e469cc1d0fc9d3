// SPDX-License-Identifier: GPL-2.0-or-later
// The keyboard buffer as a PC BIOS keeps it: 15 keystrokes, an extended key
// being one keystroke read as 0 followed by its scan code. The program's side;
// what fills the buffer is in platform/keyboard_feed.h.
#pragma once

namespace platform {
// A key is waiting (no idle point: for flushing and inspection).
bool KeyWaiting();
}  // namespace platform

// Test whether a key is waiting; with an empty buffer this is an idle point.
bool KeyPressed();
// Read one code, waiting (idle points) while the buffer is empty.
char ReadKey();
