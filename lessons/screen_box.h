// SPDX-License-Identifier: GPL-2.0-or-later
// Boxes on the screen and the particles drawn in them: the circle of a box,
// a filled particle, protons, neutrons, clearing, and the inside test.
#pragma once

#include <cstdint>

struct ScreenBox {
  int16_t Top, Bottom, Left, Right;
};

void CircleInBox(ScreenBox box);
void DrawParticle(ScreenBox box, int outline, int fill);
void DrawProton(ScreenBox box);
void DrawNeutron(ScreenBox box);
void ClearBox(ScreenBox box);
bool InsideCircle(int x, int y, ScreenBox box);
