// SPDX-License-Identifier: GPL-2.0-or-later
// The program's state as the scripted driver dumps it: one JSON object with
// the screen shown, the menu table, the bar and panel selections, the mouse,
// sound and image memory, plus the fields of the screen shown. app/ hands
// StateDumpJson to the headless backend, which writes what it returns.
#pragma once

#include <string>
#include <string_view>

// The state as a JSON object, read from the courseware's globals.
std::string StateDumpJson();

// A JSON string literal of single-byte text: quotes, backslashes, control bytes
// and bytes from 127 up escaped (the latter as \u00XX, their single-byte codes).
std::string JsonString(std::string_view text);
