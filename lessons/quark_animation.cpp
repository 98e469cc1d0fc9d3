// SPDX-License-Identifier: GPL-2.0-or-later
// The quark and gluon animation of the meson page: a jittering quark pair in a
// meson circle, joined by thirteen gluon paths. Polls the navigation bar once a
// frame and returns the button that answered. Relies on screen_box and random.
#include "lessons/quark_animation.h"

#include <cmath>
#include <cstdlib>

#include "lessons/gluon_rules.h"
#include "lessons/screen_box.h"
#include "platform/graph.h"
#include "platform/pacing.h"
#include "platform/random.h"
#include "toolkit/navbar.h"

namespace {

constexpr int kCentreX = 320, kCentreY = 356;
constexpr int kQuarkRadius = 5;
constexpr QuarkOffset kStartOffset{33, 22};
constexpr ScreenBox kMesonBox{276, 410, 253, 387};
constexpr int kMesonColour = 1, kQuarkColour = 4, kAntiquarkColour = 1, kGluonColour = 2;
constexpr int kEraseColour = 0;

int16_t TowardsZero(int v, int by) { return static_cast<int16_t>(v > 0 ? v - by : v + by); }

int16_t TowardsTarget(int v, int difference) {
  return static_cast<int16_t>(difference < 0 ? v + 4 : v - 4);
}

int16_t NonZeroVelocity(int position) {
  int v;
  do {
    v = Random(3) + (-position) / 4;
  } while (v == 0);
  return static_cast<int16_t>(v);
}

// The drawn circles sit 2 pixels up and left of the points the gluon paths end at.
void DrawQuarkPair(QuarkOffset q, int quark_colour, int antiquark_colour) {
  SetColor(quark_colour);
  Circle(kCentreX + q.x - 2, kCentreY + q.y - 2, kQuarkRadius);
  SetColor(antiquark_colour);
  Circle(kCentreX - q.x - 2, kCentreY - q.y - 2, kQuarkRadius);
}

void DrawGluonPath(const Gluon& g, QuarkOffset q, int colour) {
  SetColor(colour);
  MoveTo(kCentreX - q.x, kCentreY - q.y);
  LineTo(kCentreX + g.GX, kCentreY + g.GY);
  LineTo(kCentreX + q.x, kCentreY + q.y);
}

}  // namespace

Gluon StartGluon() {
  Gluon g{};
  g.GX = static_cast<int16_t>(Random(32767) / 2000);
  g.GY = static_cast<int16_t>(Random(32767) / 2000);
  g.VX = static_cast<int16_t>(Random(32767) / 5000);
  g.VY = static_cast<int16_t>(Random(32767) / 5000);
  g.T = 4;
  return g;
}

QuarkOffset KeepQuarkInBounds(QuarkOffset q) {
  int d = static_cast<int>(
      std::lround(std::sqrt(static_cast<double>(q.x) * q.x + static_cast<double>(q.y) * q.y)));
  if (d > kQuarkBound) return {TowardsZero(q.x, 4), TowardsZero(q.y, 4)};
  if (d < 8) return {static_cast<int16_t>(2 * q.x), static_cast<int16_t>(2 * q.y)};
  return q;
}

QuarkOffset JitterQuark(QuarkOffset previous) {
  QuarkOffset q;
  q.x = static_cast<int16_t>(previous.x + Random(17) - 8);
  q.y = static_cast<int16_t>(previous.y + Random(17) - 8);
  return KeepQuarkInBounds(q);
}

void SendOutGluon(Gluon& g, QuarkOffset q) {
  g.T = static_cast<int16_t>(12 + Random(5));
  g.VX = NonZeroVelocity(q.x);
  g.GX = q.x;
  g.VY = NonZeroVelocity(q.y);
  g.GY = q.y;
  if (std::abs(g.VX) > 6) g.VX = static_cast<int16_t>(g.VX / 3);
  if (std::abs(g.VY) > 6) g.VY = static_cast<int16_t>(g.VY / 3);
}

void BoundGluon(Gluon& g) {
  if (std::abs(g.GX) > kQuarkBound || std::abs(g.GY) > kQuarkBound) {
    g.GX = TowardsZero(g.GX, 2);
    g.GY = TowardsZero(g.GY, 2);
  }
}

void UpdateGluon(Gluon& g, QuarkOffset q) {
  if (g.T >= 1) {
    --g.T;
    g.GX = static_cast<int16_t>(g.GX + g.VX);
    g.GY = static_cast<int16_t>(g.GY + g.VY);
    BoundGluon(g);
    return;
  }
  bool at_quark =
      std::abs(g.GX - q.x) < kCaptureDistance && std::abs(g.GY - q.y) < kCaptureDistance;
  bool at_antiquark =
      std::abs(g.GX + q.x) < kCaptureDistance && std::abs(g.GY + q.y) < kCaptureDistance;
  // A gluon caught by either quark leaves again from the quark's point.
  if (at_quark || at_antiquark) {
    SendOutGluon(g, q);
    return;
  }
  int to_quark = std::abs(g.GX - q.x) + std::abs(g.GY - q.y);
  int to_antiquark = std::abs(g.GX + q.x) + std::abs(g.GY + q.y);
  if (to_quark < to_antiquark) {
    g.GX = TowardsTarget(g.GX, g.GX - q.x);
    g.GY = TowardsTarget(g.GY, g.GY - q.y);
  } else {
    g.GX = TowardsTarget(g.GX, g.GX + q.x);
    g.GY = TowardsTarget(g.GY, g.GY + q.y);
  }
  BoundGluon(g);
}

int16_t AnimateQuarksAndGluons() {
  Randomize();
  Gluon gluons[kGluonCount];
  for (Gluon& g : gluons) g = StartGluon();

  SetLineStyle(SolidLn, 0, NormWidth);
  DrawQuarkPair(kStartOffset, kGluonColour, kGluonColour);
  SetColor(kMesonColour);
  CircleInBox(kMesonBox);

  QuarkOffset previous = kStartOffset;
  while (true) {
    int16_t result = PollNavigationBar();
    SetColor(kMesonColour);
    SetLineStyle(SolidLn, 0, ThickWidth);
    CircleInBox(kMesonBox);
    SetLineStyle(SolidLn, 0, NormWidth);

    DrawQuarkPair(previous, kEraseColour, kEraseColour);
    QuarkOffset q = JitterQuark(previous);
    DrawQuarkPair(q, kQuarkColour, kAntiquarkColour);
    // Erasing by drawing in the background also cuts gaps into whatever the
    // old path crosses; they close when the crossed item is drawn again.
    for (Gluon& g : gluons) {
      DrawGluonPath(g, previous, kEraseColour);
      UpdateGluon(g, q);
      DrawGluonPath(g, q, kGluonColour);
    }
    previous = q;
    PaceFrame(PaceKind::QuarkFrame);
    if (result != 0) return result;
  }
}
