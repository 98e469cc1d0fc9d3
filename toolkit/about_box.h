// SPDX-License-Identifier: GPL-2.0-or-later
// A screen's own help box: what the screen shows, what to try first and its
// keys and clicks, in a light blue box over the screen; F1 in it goes on to
// the help on the buttons, any other key or a click returns. Built on the help
// box (toolkit/help_box.h) and the drawing kit's labels.
#pragma once

#include <span>
#include <string_view>

// The text of the box: a title and three lists of lines.
struct AboutText {
  std::string_view title;
  std::span<const std::string_view> shows, tries, keys;
};

// Shows the box, its keys followed by the `common_keys` of the screen's kind,
// and waits for a key or a click; F1 then shows the button help through
// `button_help`. The screen under both is as before afterwards. Without memory
// for the box it goes straight to the button help. A screen without buttons
// passes nullptr: its box offers no further help.
void ShowAboutBox(const AboutText& about, std::span<const std::string_view> common_keys,
                  void (*button_help)());
