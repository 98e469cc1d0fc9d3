// SPDX-License-Identifier: GPL-2.0-or-later
// The animated title screen: the title with its shadow, the publisher box, the
// legend and two particle pairs gliding to and fro above a colour-cycling
// prompt, until a key is waiting. Relies on screen_box, sprite buffers, pacing.
#include "lessons/title_screen.h"

#include "lessons/screen_box.h"
#include "lessons/sprite_buffer.h"
#include "lessons/title_motion.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/pacing.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"
#include "toolkit/session.h"

namespace {

// Shared by the panel fill, the sprite margins and the wiped band, which must match for motion to
// leave no marks; the prompt skips it because text in this colour would vanish.
constexpr int kPanelColour = 7;
constexpr int kPairRow = 318;
constexpr ScreenBox kAnimationBand{310, 360, 10, 630};
constexpr ScreenBox kGreenParticle{357, 381, 89, 113};
constexpr ScreenBox kGreyParticle{330, 354, 89, 113};
// Fields run Top, Bottom, Left, Right. The two boxes touch corner to corner, giving circles of
// radius 12 centred at (27, 354) and (15, 342).
constexpr ScreenBox kPairFirst{342, 366, 15, 39};
constexpr ScreenBox kPairSecond{330, 354, 3, 27};

// What the publisher box says about the program, centred on its four rows.
constexpr const char* kPublisherLines[4] = {
    "Physics courseware",
    "for students and",
    "teachers - 2026",
    "GPL-2.0-or-later",
};
constexpr int kPublisherRows[4] = {80, 110, 130, 160};

constexpr char kPressAnyKey[] = "Press any key";

void FillBoxGrey(ScreenBox box) {
  SetFillStyle(SolidFill, kPanelColour);
  Bar(box.Left, box.Top, box.Right, box.Bottom);
}

void DrawPressAnyKey(int colour) {
  SetTextStyle(TriplexFont, HorizDir, 3);
  SetTextJustify(CenterText, CenterText);
  SetColor(colour);
  OutTextXY(GetMaxX() / 2, GetMaxY() - 50, kPressAnyKey);
}

// Captured on the grey panel, so the sprites' margins carry the panel colour
// and wipe the trail of a move.
void CaptureSprites(SpriteBuffer& green, SpriteBuffer& grey, SpriteBuffer& pair) {
  DrawParticle(kGreenParticle, 15, 2);
  green.Capture(86, 357, 116, 383);
  DrawParticle(kGreyParticle, 15, 8);
  grey.Capture(86, 330, 116, 356);
  DrawParticle(kPairFirst, 15, 2);
  DrawParticle(kPairSecond, 15, 8);
  // Columns 0 to 42 leave three grey columns on either side of the particles, as many as the
  // largest step in StepTitlePass, so each copy covers what the last one left.
  pair.Capture(0, 330, 42, 366);
}

void DrawBackground() {
  SetFillPattern(DensityPatterns[0], 12);
  Bar(0, 0, GetMaxX(), GetMaxY());
  SetFillStyle(SolidFill, kPanelColour);
  Bar(10, 10, GetMaxX() - 10, GetMaxY() - 10);
}

// Each word is drawn twice, one pixel apart, to thicken its strokes; the grey copies lie four
// pixels right and down and go first, so the white lands on top.
void DrawTitle() {
  SetTextStyle(TriplexFont, HorizDir, 7);
  SetTextJustify(LeftText, CenterText);
  SetColor(8);
  OutTextXY(24, 54, "VELMORA");
  OutTextXY(25, 53, "VELMORA");
  SetColor(15);
  OutTextXY(20, 50, "VELMORA");
  OutTextXY(21, 49, "VELMORA");
}

void DrawPublisherBox() {
  SetFillStyle(SolidFill, 8);
  Bar(427, 77, 607, 177);
  SetFillStyle(SolidFill, 9);
  Bar(420, 70, 600, 170);
  SetColor(12);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Rectangle(420, 70, 600, 170);
  SetTextStyle(SmallFont, HorizDir, 5);
  SetTextJustify(CenterText, CenterText);
  SetColor(15);
  for (int x : {511, 510})
    for (int k = 0; k < 4; ++k) OutTextXY(x, kPublisherRows[k], kPublisherLines[k]);
}

void DrawLegend(const SpriteBuffer& green, const SpriteBuffer& grey) {
  SetTextStyle(SmallFont, HorizDir, 5);
  SetTextJustify(LeftText, BottomText);
  green.Put(150, 250, CopyPut);
  MoveTo(140, 240);
  OutText("Neutron");
  // Counts from the end of the first word, since OutText advances the current position when text
  // is horizontal and left-justified.
  MoveRel(250, 0);
  OutText("Proton");
  grey.Put(450, 250, CopyPut);
}

// Runs passes until a key is waiting; the key is left for the caller to discard.
void Animate(const SpriteBuffer& pair) {
  int c = 1;
  while (true) {
    // A pass ends with the left pair at 24 and the next first draws it at 33, too far for the
    // sprite margins to wipe, so the whole band is cleared.
    FillBoxGrey(kAnimationBand);
    TitlePass pass = StartTitlePass();
    bool more = true;
    while (more) {
      more = StepTitlePass(pass);
      pair.Put(pass.xL, kPairRow, CopyPut);
      pair.Put(pass.xR, kPairRow, CopyPut);
      c = NextPromptColour(c);
      DrawPressAnyKey(c);
      PaceFrame(PaceKind::TitleFrame);
      if (KeyPressed()) more = false;
    }
    if (KeyPressed()) return;
  }
}

}  // namespace

TitlePass StartTitlePass() { return {30, 640 - 30 - 48, 3, true}; }

// xL and xR always sum to 592, so the pairs mirror each other. The left one slows from 3 to 2 to 1
// pixels, turns at 272 with the right one at 320, and speeds up again on the way out. The turn and
// the first step back happen in the same call.
bool StepTitlePass(TitlePass& p) {
  if (p.closing) {
    if (p.xL > 100) p.step = 2;
    if (p.xL > 256) p.step = 1;
    if (p.xL + 48 >= p.xR) {
      p.closing = false;
      p.step = p.step < 0 ? p.step : -p.step;
    }
  }
  if (!p.closing) {
    if (p.xL < 256) p.step = -2;
    if (p.xL < 100) p.step = -3;
  }
  p.xL += p.step;
  p.xR -= p.step;
  return p.xL >= 25;
}

// For example, 6 goes to 8, and 15 wraps to 1.
int NextPromptColour(int c) {
  c = (c + 1 == kPanelColour) ? c + 2 : c + 1;
  return c > 15 ? 1 : c;
}

void ShowTitleScreen() {
  ScreenName = screens::kTitle.id;
  platform::MouseScreenStarts();
  SetColor(15);
  SetLineStyle(SolidLn, 0, NormWidth);
  SetTextStyle(SmallFont, HorizDir, 5);
  SetTextJustify(LeftText, BottomText);
  SetFillStyle(SolidFill, kPanelColour);
  Bar(0, 0, GetMaxX(), GetMaxY());

  SpriteBuffer green, grey, pair;
  // Must come before DrawBackground, which paints over the particles drawn here as sprite sources.
  CaptureSprites(green, grey, pair);
  DrawBackground();
  DrawTitle();
  DrawPublisherBox();
  DrawLegend(green, grey);
  Animate(pair);
  green.Release();
  grey.Release();
  pair.Release();
}

// Reuses the strings drawn on the screen, so changes to the publisher lines or the prompt show up
// in both.
std::string TitleScreenText() {
  std::string text = "VELMORA title screen\n";
  for (const char* line : kPublisherLines) text += std::string(line) + "\n";
  return text + kPressAnyKey + "\n";
}
