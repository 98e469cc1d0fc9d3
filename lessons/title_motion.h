// SPDX-License-Identifier: GPL-2.0-or-later
// The motion of the title screen apart from its drawing: the two particle
// pairs gliding in from the edges, turning and gliding back, and the colour
// cycle of the prompt.
#pragma once

struct TitlePass {
  int xL, xR;    // left edges of the left and right pair sprites
  int step;      // pixels the left pair moves per frame (negative on the way back)
  bool closing;  // the pairs are still approaching each other
};

constexpr int kPairSpriteWidth = 43;

TitlePass StartTitlePass();
// Advances one frame; false once the pass is over (the left pair is back at the edge).
bool StepTitlePass(TitlePass& pass);
// The next prompt colour: 1..15, skipping 7, the panel colour.
int NextPromptColour(int c);
