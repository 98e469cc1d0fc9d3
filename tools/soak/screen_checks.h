// What the soak and the input fuzzer ask of the program at an idle point: the
// invariants of the screen shown, the keys it knows and where a click can land.
// Relies on the courseware's globals (toolkit/, lessons/, the platform's state).
#pragma once

#include <iterator>
#include <string>
#include <vector>

#include "platform/headless/script.h"
#include "platform/key_codes.h"

namespace soak {

// The first invariant the screen shown breaks, or "" when all hold: the mouse
// cursor's hide counter, the cloud explorer's n, l and m, the Wien
// temperature, and image memory held outside a help box.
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
    {false, 'm'},          {false, 'X'},
};
// The menu items, bar buttons or panel buttons on screen.
struct Rect {
  int top, bottom, left, right;
};
std::vector<Rect> LiveTargets();

}  // namespace soak
