// SPDX-License-Identifier: GPL-2.0-or-later
// Keeps a stray X protocol error from ending the program with the X library's
// default exit.
#pragma once

namespace platform::sdl {

// Call once the window library has loaded the X library (after video init);
// does nothing where the window is not on X.
void KeepGoingOnXErrors();

}  // namespace platform::sdl
