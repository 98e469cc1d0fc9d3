// SPDX-License-Identifier: GPL-2.0-or-later
// The topic page renderer: one procedure lays out and shows every page (the
// data of shell/topics/topic_types.h), then waits for a key or click.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/topics/topic_types.h"

// The page ShowTopicPage showed last (Topic::Count before the first): with
// ScreenName "topic" the page on screen, which its title alone does not tell
// (the two quiz pages share theirs).
extern Topic TopicShown;
// Shows the page and waits; choice is the opening menu's choice variable,
// which an explorer started from the page uses for its answers.
void ShowTopicPage(Topic id, int16_t& choice);

// Where the rows of a page come to lie: each shown row's right end and centre
// line. The page's rows must end left of x 632 and above its drawing (y 235)
// or, without one, above the return hint.
struct RowExtent {
  int right, centre_y;
};
std::vector<RowExtent> LayOutRows(const TopicPage& page);
