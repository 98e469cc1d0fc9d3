// SPDX-License-Identifier: GPL-2.0-or-later
// What the soak and the input fuzzer know of the program's screens: how each
// takes its input, the invariants of the screen shown at an idle point, the
// keys it knows and where a click can land. Relies on the courseware's globals
// (toolkit/, lessons/, shell/ pages and quizzes, the platform's state).
#pragma once

#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/script.h"
#include "platform/key_codes.h"
#include "toolkit/screens.h"

struct TopicPage;
struct Quiz;

namespace soak {

// How a screen takes its input (toolkit/screens.h): what a click can hit
// there, what steering presses and which help box F1 opens (HelpOf).
using Surface = ScreenInput;
// The surface of a screen id; nullopt for one the program's screen table does
// not have, which IdleViolation reports, so that a screen named anywhere else
// fails loudly.
std::optional<Surface> SurfaceOf(std::string_view screen);

// The topic page shown and the quiz shown (by its id in the screen's values);
// nullptr when there is none.
const TopicPage* PageShown();
// A page's name in the soak's findings: its title, with its place in the
// catalogue when another page has the same title.
std::string PageName(const TopicPage& page);
const Quiz* QuizShown();
// A value of the screen shown, as the dumps list it; "" or -1 when unset.
std::string ScreenText(std::string_view name);
double ScreenNumber(std::string_view name);

// The first invariant the screen shown breaks, or "" when all hold: the screen
// id known, the mouse cursor's hide counter, the cloud explorer's n, l and m,
// the Wien temperature, an explorer's panel drawn with Esc and the selection
// on its buttons, a quiz's values in range, and image memory held outside a
// help box.
std::string IdleViolation();

using Key = headless::Keystroke;

// Every key the program reacts to somewhere.
inline constexpr Key kKnownKeys[] = {
    {false, keys::kEnter}, {false, keys::kEsc},   {false, keys::kSpace}, {false, keys::kBackspace},
    {false, keys::kTab},   {false, keys::kCtrlS}, {true, keys::kF1},     {true, keys::kF2},
    {true, keys::kF3},     {true, keys::kF4},     {true, keys::kF5},     {true, keys::kF6},
    {true, keys::kF7},     {true, keys::kF8},     {true, keys::kF9},     {true, keys::kF10},
    {true, keys::kUp},     {true, keys::kDown},   {true, keys::kLeft},   {true, keys::kRight},
    {true, keys::kPgUp},   {true, keys::kPgDn},   {true, keys::kHome},   {true, keys::kEnd},
    {true, keys::kIns},    {true, keys::kDel},    {false, '0'},          {false, '1'},
    {false, '2'},          {false, '3'},          {false, '4'},          {false, '5'},
    {false, '6'},          {false, '7'},          {false, '8'},          {false, '9'},
    {false, 'a'},          {false, 'q'},          {false, 'n'},          {false, 'l'},
    {false, 'm'},          {false, 'X'},          {false, 'r'},          {false, 'R'},
};
// Where a click does something on the screen shown: the menu items, the bar's
// or the panel's buttons, a quiz's choices and its hint row, a topic page's
// start line (or the alpha particle game's target area).
struct Rect {
  int top, bottom, left, right;
};
std::vector<Rect> LiveTargets();

}  // namespace soak
