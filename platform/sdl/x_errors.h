// SPDX-License-Identifier: GPL-2.0-or-later
// Keeps a stray X protocol error from ending the program with the X library's
// default exit.
#pragma once

namespace platform::sdl {

// Call before the window library starts its video, which keeps the handler it
// finds to put back at shutdown, and again after, in place of its own; does
// nothing where there is no X library.
void KeepGoingOnXErrors();

// Writes the errors kept since the last call (the first few of the run) to
// standard error. Called once the events that came with them have been seen:
// errors that come with the window's end, destroyed from outside, are requests
// on a window no longer there, and the program ends before saying anything.
void ReportXErrors();

}  // namespace platform::sdl
