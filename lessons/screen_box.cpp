// SPDX-License-Identifier: GPL-2.0-or-later
// Drawing on a ScreenBox: the circle a box stands for, filled particles,
// protons and neutrons, clearing a box and the inside test. Relies on the
// graphics library only.
#include "lessons/screen_box.h"

#include "platform/graph.h"

namespace {

constexpr int kProtonFill = 12;
constexpr int kNeutronFill = 7;
constexpr int kParticleOutline = 15;

struct BoxCircle {
  int cx, cy, r;
};

// The width alone sets the radius, so a box taller than wide still gives a circle.
BoxCircle CircleOf(ScreenBox box) {
  return {box.Left + (box.Right - box.Left) / 2, box.Top + (box.Bottom - box.Top) / 2,
          (box.Right - box.Left) / 2};
}

}  // namespace

void CircleInBox(ScreenBox box) {
  BoxCircle c = CircleOf(box);
  Circle(c.cx, c.cy, c.r);
}

void DrawParticle(ScreenBox box, int outline, int fill) {
  BoxCircle c = CircleOf(box);
  SetColor(outline);
  Circle(c.cx, c.cy, c.r);
  SetFillStyle(SolidFill, fill);
  // Several seeds, because outlines of particles drawn earlier may cut the
  // disc into pieces that one fill from the centre would not reach.
  FloodFill(c.cx, c.cy, outline);
  FloodFill(c.cx + c.r - 3, c.cy, outline);
  FloodFill(c.cx - c.r + 3, c.cy, outline);
  FloodFill(c.cx, c.cy + c.r - 3, outline);
  FloodFill(c.cx, c.cy - c.r + 3, outline);
}

void DrawProton(ScreenBox box) { DrawParticle(box, kParticleOutline, kProtonFill); }

void DrawNeutron(ScreenBox box) { DrawParticle(box, kParticleOutline, kNeutronFill); }

void ClearBox(ScreenBox box) {
  SetFillStyle(SolidFill, 0);
  Bar(box.Left, box.Top, box.Right, box.Bottom);
}

bool InsideCircle(int x, int y, ScreenBox box) {
  BoxCircle c = CircleOf(box);
  // Test points lie up to some 200 pixels away, so the squares need more than 16 bits.
  long long dx = x - c.cx, dy = y - c.cy;
  return dx * dx + dy * dy < static_cast<long long>(c.r) * c.r;
}
