// What the soak and the input fuzzer ask of the program at an idle point: the
// invariants of the screen shown, the keys it knows and where a click can land.
// Relies on the courseware's globals (toolkit/, lessons/, the platform's state).
#pragma once

#include <iterator>
#include <string>
#include <vector>

namespace soak {

// The first invariant the screen shown breaks, or "" when all hold: the mouse
// cursor's hide counter, the cloud explorer's n, l and m, the Wien
// temperature, and image memory held outside a help box.
std::string IdleViolation();

struct Key {
  bool extended;
  unsigned char code;
};

// Every key the program reacts to somewhere.
inline constexpr Key kKnownKeys[] = {
    {false, 13},  {false, 27},  {false, 32},  {false, 8},   {false, 9},   {false, 19},
    {true, 59},   {true, 60},   {true, 61},   {true, 62},   {true, 63},   {true, 64},
    {true, 65},   {true, 66},   {true, 67},   {true, 68},   {true, 72},   {true, 80},
    {true, 75},   {true, 77},   {true, 73},   {true, 81},   {true, 71},   {true, 79},
    {true, 82},   {true, 83},   {false, '0'}, {false, '1'}, {false, '2'}, {false, '3'},
    {false, '4'}, {false, '5'}, {false, '6'}, {false, '7'}, {false, '8'}, {false, '9'},
    {false, 'a'}, {false, 'q'}, {false, 'n'}, {false, 'l'}, {false, 'm'}, {false, 'X'},
};
// Into the keyboard buffer.
void Push(Key k);

// The menu items, bar buttons or panel buttons on screen.
struct Rect {
  int top, bottom, left, right;
};
std::vector<Rect> LiveTargets();

}  // namespace soak
