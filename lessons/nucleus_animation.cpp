// SPDX-License-Identifier: GPL-2.0-or-later
// The nucleus animation of the first fission page: sprites, the random nucleus,
// the legend, the slow neutron flying in and the eleven frames of the drop
// splitting. Relies on screen_box, the sprite buffers, random numbers and pacing.
#include "lessons/nucleus_animation.h"

#include "lessons/drop_model.h"
#include "lessons/sprite_buffer.h"
#include "platform/graph.h"
#include "platform/pacing.h"
#include "platform/random.h"

namespace {

constexpr int kDropHeight = 2 * kNucleusRadius + 2 * kParticleRadius;  // 130
constexpr int kNucleusX = 320;
constexpr int kNucleusY = 420 - kDropHeight;  // 290
constexpr int kStageTop = 220;
constexpr int kStageLeft = 19;
// The stage spans x 19 to 479, with its middle at 249; the extra 70 puts the drop at 319, one
// pixel from kNucleusX, so it stretches where the nucleus stood.
constexpr int kDropX = kStageLeft + (3 * kDropHeight + 70) / 2 + 70;  // 319
constexpr int kDropY = kStageTop + kDropHeight / 2;                   // 285
constexpr int kNucleusParticles = 100;
constexpr int kSplitParticles = 120;

// Box fields run top, bottom, left, right. Both scratch boxes end at x = 18, just left of
// kStageLeft, so clearing the stage and drawing sprites do not overlap.
constexpr ScreenBox kProtonSpriteBox{220, 238, 0, 18};
constexpr ScreenBox kNeutronSpriteBox{239, 257, 0, 18};

ScreenBox CircleBox(int cx, int cy, int r) {
  return {static_cast<int16_t>(cy - r), static_cast<int16_t>(cy + r), static_cast<int16_t>(cx - r),
          static_cast<int16_t>(cx + r)};
}

// One coordinate in four is mirrored, so the picture leans to the lower right.
int MaybeNegated(int v) { return Random(4) > 2 ? -v : v; }

// Integer division rounded to the nearest, halves up: 7 / 2 gives (14 + 2) / 4 = 4. A negative
// numerator would round wrongly, because C++ division truncates toward zero.
int NearestNonNegative(int numerator, int denominator) {
  return (2 * numerator + denominator) / (2 * denominator);
}

// Later particles cover earlier ones. Unless proton_only is set, a neutron is drawn over the
// proton in the same box.
void DrawParticles(const ParticleSet& set) {
  for (int k = 0; k < set.count; ++k) {
    const PlacedParticle& p = set.items[k];
    ScreenBox box = ParticleBoxAt(p.x, p.y);
    DrawProton(box);
    if (!p.proton_only) DrawNeutron(box);
  }
}

void CaptureSprite(SpriteBuffer& sprite, ScreenBox box, bool proton) {
  if (proton)
    DrawProton(box);
  else
    DrawNeutron(box);
  sprite.Capture(box.Left, box.Top, box.Right, box.Bottom);
  sprite.Put(box.Left, box.Top, XorPut);  // the scratch area is background: XOR wipes it
}

// Text positions rely on the left and bottom justification set in AnimateFission, so y = 190 is
// the bottom of both words.
void DrawLegend(const SpriteBuffer& proton, const SpriteBuffer& neutron) {
  SetColor(2);
  neutron.Put(320, 150, CopyPut);
  MoveTo(315, 190);
  OutText("Neutron");
  proton.Put(338 + (640 - 338) / 2, 150, OrPut);
  MoveTo(484, 190);
  OutText("Proton");
}

// The neutron runs along the nucleus's diameter and stops just short of it.
void FlyNeutronIn(const SpriteBuffer& neutron) {
  // Put takes a top left corner, so this centres the sprite on kNucleusY.
  const int top = kNucleusY - kParticleRadius;
  for (int x = 40; x <= kNucleusX - kNucleusRadius - 20; ++x) {
    // CopyPut makes the screen equal the sprite, so the XorPut below cancels it to background.
    // Anything else on the path would be erased too.
    neutron.Put(x, top, CopyPut);
    PaceFrame(PaceKind::FissionFlyIn);  // shown for one step before it is wiped
    neutron.Put(x, top, XorPut);
  }
}

// Each frame scatters its particles anew instead of moving the previous ones, so the whole stage
// must be cleared first.
void DrawDropFrame(int i) {
  DropFrame frame = DropFrameFor(i);
  ClearBox(StageBox());
  ParticleSet set;
  PlaceDropParticles(frame, set);
  DrawParticles(set);
  if (i >= kFreeNeutronsFrom)
    for (const ScreenBox& box : FreeNeutronBoxes()) DrawNeutron(box);
}

}  // namespace

ScreenBox ParticleBoxAt(int x, int y) { return CircleBox(x, y, kParticleRadius); }

ScreenBox NucleusBox() { return CircleBox(kNucleusX, kNucleusY, kNucleusRadius); }

ScreenBox StageBox() {
  return {kStageTop, static_cast<int16_t>(kStageTop + kDropHeight + 50), kStageLeft,
          static_cast<int16_t>(kStageLeft + 3 * kDropHeight + 70)};
}

// Built on the first call and kept for the program's life, so the returned reference stays valid.
const std::array<ScreenBox, 3>& FreeNeutronBoxes() {
  constexpr int d = 2 * kParticleRadius;
  constexpr int16_t above = kNucleusY - kNucleusRadius, below = kNucleusY + kNucleusRadius;
  static const std::array<ScreenBox, 3> boxes = {
      ScreenBox{above, above + d, kNucleusX - 10, kNucleusX - 10 + d},
      ScreenBox{below, below + d, kNucleusX - 10, kNucleusX - 10 + d},
      ScreenBox{below + 20, below + 20 + d, kNucleusX + 30, kNucleusX + 30 + d},
  };
  return boxes;
}

// The fragments' centres move apart by a tenth of span per frame: frame 5 gives sep = 137 * 5 / 10
// = 68 and half = 34.
DropFrame DropFrameFor(int frame) {
  DropFrame f{};
  const int span = kSmallFragmentRadius + 2 * kLargeFragmentRadius;  // 137
  f.sep = span * frame / 10;
  f.half = f.sep / 2;
  // The neck thins linearly from the large radius at frame 0 to exactly 0 at frame 10, where sep
  // equals span.
  f.neck = kLargeFragmentRadius - NearestNonNegative(kLargeFragmentRadius * f.sep, span);
  f.target = kNucleusParticles;
  // Frame 10 still has neck 0 and keeps 100 particles; only a wider separation makes it negative
  // and raises the target to 120. Resetting it to 0 leaves no band in AcceptDropPoint.
  if (f.neck < 0) {
    f.target = kSplitParticles;
    f.neck = 0;
  }
  f.small_fragment = CircleBox(kDropX - f.half, kDropY, kSmallFragmentRadius);
  f.large_fragment = CircleBox(kDropX + f.half, kDropY, kLargeFragmentRadius);
  return f;
}

// The drop is the union of two circles and a horizontal band of half-height neck. The band has no
// limit in x here; PlaceDropParticles bounds it through its range of dx.
bool AcceptDropPoint(const DropFrame& frame, int x, int y) {
  int dy = y - kDropY;
  return InsideCircle(x, y, frame.small_fragment) || InsideCircle(x, y, frame.large_fragment) ||
         (dy < 0 ? -dy : dy) < frame.neck;
}

// Draws offsets in a square and rejects those outside the circle, so the count rises only on
// accepted points and ends at exactly kNucleusParticles.
void PlaceNucleusParticles(ParticleSet& set) {
  set.count = 0;
  const ScreenBox nucleus = NucleusBox();
  while (set.count < kNucleusParticles) {
    int dx = Random(kNucleusRadius);
    int dy = Random(kNucleusRadius);
    dx = MaybeNegated(dx);
    dy = MaybeNegated(dy);
    if (!InsideCircle(kNucleusX + dx, kNucleusY + dy, nucleus)) continue;
    // Values 71 to 99 pass, so about 29 particles in 100 show as protons.
    set.items[set.count++] = {static_cast<int16_t>(kNucleusX + dx),
                              static_cast<int16_t>(kNucleusY + dy), Random(100) > 70};
  }
}

void PlaceDropParticles(const DropFrame& frame, ParticleSet& set) {
  set.count = 0;
  while (set.count < frame.target) {
    // This range reaches the far edge of the large fragment, so it widens as the halves separate.
    int dx = Random(frame.half + kLargeFragmentRadius);
    int dy = Random(kLargeFragmentRadius);
    dx = MaybeNegated(dx);
    dy = MaybeNegated(dy);
    int x = kDropX + dx, y = kDropY + dy;
    if (!AcceptDropPoint(frame, x, y)) continue;
    // Here 61 to 99 pass, about 39 in 100, a larger share of protons than in the resting nucleus.
    set.items[set.count++] = {static_cast<int16_t>(x), static_cast<int16_t>(y), Random(100) > 60};
  }
}

void AnimateFission() {
  Randomize();
  SetColor(15);
  SetLineStyle(SolidLn, 0, NormWidth);
  SetTextStyle(SmallFont, HorizDir, 5);
  SetTextJustify(LeftText, BottomText);

  SpriteBuffer proton, neutron;
  // Both sprites must be captured before DrawLegend and FlyNeutronIn, which only copy them to the
  // screen.
  CaptureSprite(proton, kProtonSpriteBox, true);
  CaptureSprite(neutron, kNeutronSpriteBox, false);

  ClearBox(StageBox());
  ParticleSet set;
  PlaceNucleusParticles(set);
  DrawParticles(set);
  MoveTo(NucleusBox().Right, NucleusBox().Bottom);
  OutText("Nucleus");
  DrawLegend(proton, neutron);

  FlyNeutronIn(neutron);
  PaceFrame(PaceKind::FissionDropFrame);  // the struck nucleus, before it starts to stretch

  // Starts at 1 because the unstretched state is already on screen, drawn by
  // PlaceNucleusParticles.
  for (int i = 1; i <= kDropFrames; ++i) {
    DrawDropFrame(i);
    PaceFrame(PaceKind::FissionDropFrame);
  }
  proton.Release();
  neutron.Release();
}
