// SPDX-License-Identifier: GPL-2.0-or-later
// The screen's text as a screen reader reads it: what a sighted student reads
// there, one line each (UTF-8). The first line names the screen ("VELMORA
// title screen", a menu's title with " menu", a page's title); then the menu items and the
// selected one, or the page's words in the order drawn, an explorer's
// readouts, the buttons and the status line. app/ hands ScreenReaderText to
// the browser backend, which gives it to the page's screen-reader region.
#pragma once

#include <string>

std::string ScreenReaderText();
