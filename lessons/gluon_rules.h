// SPDX-License-Identifier: GPL-2.0-or-later
// The rules of the quark and gluon animation, apart from its drawing: how the
// quark pair jitters and is kept in bounds, and how a gluon flies, is caught,
// is drawn back and is sent out again. Offsets are from the meson's centre point.
#pragma once

#include <cstdint>

struct QuarkOffset {
  int16_t x, y;  // the quark; the antiquark is the mirror image through the centre
};

struct Gluon {
  int16_t GX, GY;  // position
  int16_t VX, VY;  // velocity, pixels per frame
  int16_t T;       // frames of flight left
};

constexpr int kQuarkBound = 34;
constexpr int kCaptureDistance = 10;
constexpr int kGluonCount = 13;

// A fresh gluon near the centre, drifting down and to the right for four frames.
Gluon StartGluon();
// The offset after the jitter of one frame, pulled in or pushed out.
QuarkOffset KeepQuarkInBounds(QuarkOffset q);
QuarkOffset JitterQuark(QuarkOffset previous);
// One frame of a gluon's life, given the quark's new offset.
void UpdateGluon(Gluon& g, QuarkOffset q);
void SendOutGluon(Gluon& g, QuarkOffset q);
void BoundGluon(Gluon& g);
