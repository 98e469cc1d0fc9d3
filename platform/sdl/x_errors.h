// SPDX-License-Identifier: GPL-2.0-or-later
// Keeps a stray X protocol error from ending the program with the X library's
// default exit.
#pragma once

namespace platform::sdl {

// Call once the window library has loaded the X library (after video init);
// does nothing where the window is not on X.
void KeepGoingOnXErrors();

// Writes the errors kept since the last call (the first few of the run) to
// standard error. Called once the events that came with them have been seen:
// errors that come with the window's end, destroyed from outside, are requests
// on a window no longer there, and the program ends before saying anything.
void ReportXErrors();

}  // namespace platform::sdl
