// SPDX-License-Identifier: GPL-2.0-or-later
// What the page's screen-reader region announces when the screen's text
// changes. Pure, no emscripten: tested natively.
#pragma once

#include <string>
#include <string_view>

namespace platform::web {

// The news in going from the text `before` to `now` (lines of text, the
// first naming the screen): all of now on another screen (a first line that
// differs), else the lines of now that before does not have, in order; ""
// when there are none.
std::string ReaderNews(std::string_view before, std::string_view now);

}  // namespace platform::web
