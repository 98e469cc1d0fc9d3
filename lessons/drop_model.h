// SPDX-License-Identifier: GPL-2.0-or-later
// The liquid-drop model behind the nucleus animation: where the particles of
// the intact nucleus and of each of the eleven drop frames may lie, and the
// random placing of them. Drawing is left to nucleus_animation.cpp.
#pragma once

#include <array>
#include <cstdint>

#include "lessons/screen_box.h"

constexpr int kParticleRadius = 9;
constexpr int kNucleusRadius = 56;        // nearest to 6.2 R
constexpr int kSmallFragmentRadius = 39;  // nearest to 0.7 of the nucleus
constexpr int kLargeFragmentRadius = 49;  // nearest to 0.87 of the nucleus
constexpr int kDropFrames = 11;
constexpr int kFreeNeutronsFrom = 9;  // frames 9 to 11 show the three free neutrons

// One frame of the splitting drop.
struct DropFrame {
  int sep;     // distance of the two fragment centres
  int half;    // sep div 2
  int neck;    // half-height of the band joining the fragments (0 once split)
  int target;  // particles to place
  ScreenBox small_fragment, large_fragment;
};

DropFrame DropFrameFor(int frame);  // frame 1..11
bool AcceptDropPoint(const DropFrame& frame, int x, int y);

struct PlacedParticle {
  int16_t x, y;      // centre
  bool proton_only;  // otherwise a proton with a neutron drawn over it
};

struct ParticleSet {
  std::array<PlacedParticle, 120> items{};
  int count = 0;
};

// The nucleus before the hit: 100 particles inside its circle.
void PlaceNucleusParticles(ParticleSet& set);
// The particles of one drop frame, in the order they are accepted.
void PlaceDropParticles(const DropFrame& frame, ParticleSet& set);

ScreenBox ParticleBoxAt(int x, int y);
ScreenBox NucleusBox();
ScreenBox StageBox();
// The three free neutrons of the last frames.
const std::array<ScreenBox, 3>& FreeNeutronBoxes();
