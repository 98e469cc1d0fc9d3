// SPDX-License-Identifier: GPL-2.0-or-later
// The graphics session, the style records and their instances, the fill
// patterns, and the drawing helpers shared by every screen. Relies on the
// graphics library (platform/graph.h), the keyboard, speaker and mouse driver.
#include "toolkit/session.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/pacing.h"
#include "platform/program_exit.h"
#include "platform/speaker.h"
#include "toolkit/menu.h"
#include "toolkit/navbar.h"
#include "toolkit/screen_state.h"
#include "toolkit/start_values.h"

// Brings up the graphics and the mouse, fills the shared text styles, and provides the drawing,
// sound and pointer helpers. StartGraphics has to run first, since it sets the mode, looks for the
// mouse and fills the styles. Helpers that change the line, fill or text settings mostly save them
// in one shared slot, hide the pointer, draw, then restore both. The pointer wrappers fall back to
// doing nothing or to a neutral answer while MousePresent is false, and the sound helpers return
// at once while SoundOn is false.
bool SoundOn = true;
bool MousePresent = false;
int16_t BackColor = 0;
int16_t ForeColor = 15;

// The styles hold only their defaults until StartGraphics fills them through SetStyleInstances, so
// nothing can be measured or drawn with them earlier.
BannerStyle MenuBannerStyle{};
TextStyle TitleTextStyle{};
TextStyle BodyTextStyle{};
TextStyle BodyBoldTextStyle{};
TextStyle SmallTextStyle{};
TextStyle SmallBoldTextStyle{};
TextStyle FormulaTextStyle{};
TextStyle FormulaBoldTextStyle{};
const StartValues kSessionStart(SoundOn, MousePresent, BackColor, ForeColor, MenuBannerStyle,
                                TitleTextStyle, BodyTextStyle, BodyBoldTextStyle, SmallTextStyle,
                                SmallBoldTextStyle, FormulaTextStyle, FormulaBoldTextStyle);

// Entries 1..8 cover k/8 of the pixels; entry 0 is a coarse checker of 2 x 2 blocks.
const FillPattern DensityPatterns[9] = {
    {0x99, 0x66, 0x66, 0x99, 0x99, 0x66, 0x66, 0x99},
    {0x40, 0x02, 0x80, 0x04, 0x01, 0x20, 0x02, 0x10},
    {0x44, 0x11, 0x88, 0x22, 0x44, 0x11, 0x88, 0x22},
    {0x8A, 0x51, 0x45, 0xA2, 0x8A, 0x54, 0x15, 0xA2},
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},
    {0x75, 0xAE, 0xBA, 0x5D, 0x75, 0xAB, 0xEA, 0x5D},
    {0xBB, 0xEE, 0x77, 0xDD, 0xBB, 0xEE, 0x77, 0xDD},
    {0xBF, 0xFD, 0x7F, 0xF7, 0xFE, 0xDF, 0xFD, 0xEF},
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
};

namespace {

// The one save slot: saves do not nest, a second save overwrites the first.
struct SavedGraphState {
  LineSettingsType line{};
  FillSettingsType fill{};
  TextSettingsType text{};
};
SavedGraphState saved_state;
const StartValues kSavedStateStart(saved_state);

void AbortNoVga() {
  std::fputs("ERROR.  I could not find a VGA screen.\n", stdout);
  std::fputs("Program aborted.\n", stdout);
  // Flushed by hand so that the message is out before ExitProgram, however that ends the process.
  std::fflush(stdout);
  platform::ExitProgram(1);
}

// The driver first, then the stroked fonts; any refusal ends the program quietly.
void RegisterDriverAndFonts() {
  if (RegisterDriver() < 0) platform::ExitProgram(0);
  for (int font : {SansSerifFont, SmallFont, TriplexFont}) {
    if (RegisterFont(font) < 0) platform::ExitProgram(0);
  }
}

// Some drivers miss the first reset after boot, so the probe asks twice.
void DetectMouse() {
  MousePresent = false;
  int buttons = 0;
  bool first = MouseReset(buttons);
  bool second = MouseReset(buttons);
  // Both resets have run by now; moving the calls into this || would skip the second whenever the
  // first succeeds.
  MousePresent = first || second;
  if (MousePresent) MouseShow();
}

// Sets the anchor these text styles share: x is the left end and y the middle of the height. Bold
// is no property of the font; the drawing code prints the text a second time, one pixel aside.
TextStyle LeftCentred(int16_t color, int16_t font, int16_t size, bool bold) {
  return TextStyle{color, font, size, LeftText, CenterText, bold};
}

void SetStyleInstances() {
  MenuBannerStyle =
      BannerStyle{1, 11, 14, SolidLn, ThickWidth, TriplexFont, 4, false, DensityPatterns[4]};
  TitleTextStyle = LeftCentred(1, SansSerifFont, 2, false);
  BodyTextStyle = LeftCentred(15, SmallFont, 6, false);
  BodyBoldTextStyle = LeftCentred(15, SmallFont, 6, true);
  SmallTextStyle = LeftCentred(15, SmallFont, 5, false);
  SmallBoldTextStyle = LeftCentred(15, SmallFont, 5, true);
  FormulaTextStyle = LeftCentred(15, SansSerifFont, 1, false);
  FormulaBoldTextStyle = LeftCentred(15, SansSerifFont, 1, true);
}

// Leaves the speaker sounding, so tones in a row join without a gap and the caller has to end with
// NoSound.
void Tone(int hz, int ms) {
  Sound(hz);
  Delay(ms);
}

// Arrow heads scale with the shaft: a quarter of it, rounded half away from
// zero, kept between 2 and 8 pixels.
int ArrowHead(int length) {
  // Length 10 gives 2.5, rounded to 3; length 4 gives 1, raised to 2; length 40 gives 10, cut to
  // 8.
  long h = std::lround(static_cast<double>(length) / 4.0);
  return static_cast<int>(std::clamp(h, 2L, 8L));
}

struct Step {
  int dx, dy;
};

// Draws the shaft from its tail at (x, y) and the head as one pen path. The head steps start at
// the tip and must add up to zero in both directions, or the outline does not close. The colour
// and the thick line stay set afterwards.
void DrawArrow(int x, int y, int colour, Step shaft, const Step (&head)[3]) {
  SetColor(colour);
  SetLineStyle(SolidLn, 0, ThickWidth);
  MoveTo(x, y);
  LineRel(shaft.dx, shaft.dy);
  for (const Step& s : head) LineRel(s.dx, s.dy);
}

}  // namespace

void StartGraphics() {
  RegisterDriverAndFonts();
  InitGraph(0, 1, "");
  SetGraphMode(2);
  // Checked before any colour or palette call, so a failed start ends here with the message and
  // exit code 1.
  if (GraphResult() != grOk) AbortNoVga();
  SetColor(ForeColor);
  SetBkColor(BackColor);
  // Entries 0 and 15 trade places: code goes on using 0 for the background and 15 for text, while
  // the colours shown for them are exchanged.
  SetPalette(0, 15);
  SetPalette(15, 0);
  DetectMouse();
  SoundOn = true;
  // Menu and bar entries count from 1, so each starts on its first entry, also when graphics are
  // started again.
  MenuSelected = 1;
  MenuPrevHighlight = 1;
  HighlightedButton = 1;
  SetStyleInstances();
}

void EndGraphics() {
  ClearDevice();
  CloseGraph();
}

// Also hides the pointer, so each call needs its RestoreGraphState, which shows it again.
void SaveGraphState() {
  MouseHide();
  GetLineSettings(saved_state.line);
  GetFillSettings(saved_state.fill);
  GetTextSettings(saved_state.text);
}

// Justification and colour stay as the helper left them.
void RestoreGraphState() {
  SetLineStyle(saved_state.line.LineStyle, saved_state.line.Pattern, saved_state.line.Thickness);
  SetFillStyle(saved_state.fill.Pattern, saved_state.fill.Color);
  SetTextStyle(saved_state.text.Font, saved_state.text.Direction, saved_state.text.CharSize);
  MouseShow();
  // Whatever was typed during the drawing is thrown away, so a caller that needs waiting keys must
  // read them before calling a helper that restores the state.
  FlushKeyboard();
}

void ClearScreen() {
  // The record goes with the pixels. HelpBoxTexts is left alone, as HelpScreen empties that list
  // itself.
  ScreenTexts.clear();
  MouseHide();
  ClearDevice();
  MouseShow();
}

void ClearArea(int x1, int y1, int x2, int y2) {
  DropScreenTexts(x1, y1, x2, y2);
  // This hide and the one in SaveGraphState are matched by two shows, in RestoreGraphState and
  // below. Keep the pairs equal, or a driver that counts hides would leave the pointer hidden.
  MouseHide();
  SaveGraphState();
  SetFillStyle(EmptyFill, 0);
  Bar(x1, y1, x2, y2);
  RestoreGraphState();
  MouseShow();
}

void DrawBanner(std::string_view title, BannerStyle style) {
  SaveGraphState();
  MouseHide();
  SetTextStyle(style.Font, HorizDir, style.CharSize);
  SetTextJustify(CenterText, CenterText);
  // TextHeight measures in the font set just above, so that must come first. A title 30 pixels
  // high gives a band down to y = 60.
  int h = 2 * TextHeight(title);
  SetColor(style.FrameColor);
  SetFillPattern(style.Pattern, style.FillColor);
  Bar(0, 0, GetMaxX(), h);
  SetLineStyle(style.LineStyle, 0, style.Thickness);
  Rectangle(2, 2, GetMaxX() - 2, h - 2);
  SetColor(style.TextColor);
  OutTextXY((GetMaxX() - 4) / 2, (h - 4) / 2, title);
  // With GetMaxX() at 639 the first printing is centred on 317 and this one on 318, which thickens
  // the strokes by a pixel.
  if (style.Bold) OutTextXY((GetMaxX() - 3) / 2, (h - 4) / 2, title);
  RestoreGraphState();
  MouseShow();
}

void DrawStyledText(std::string_view text, int x, int y, TextStyle style) {
  SaveGraphState();
  MouseHide();
  SetColor(style.Color);
  SetTextStyle(style.Font, HorizDir, style.CharSize);
  SetTextJustify(style.HorizJustify, style.VertJustify);
  OutTextXY(x, y, text);
  // Noted once, at the given x; noting the bold reprint at x - 1 too would list the text twice.
  NoteScreenText({x, y, style.Font, false, std::string(text)});
  if (style.Bold) OutTextXY(x - 1, y, text);
  RestoreGraphState();
  MouseShow();
}

// The corners are straight diagonals, cut pixels wide and high, and the path ends where it began.
// It uses the current colour and line style and leaves the pointer alone, so the caller sees to
// those.
void DrawRoundedFrame(int x1, int y1, int x2, int y2, int cut) {
  MoveTo(x1 + cut, y1);
  LineTo(x2 - cut, y1);
  LineTo(x2, y1 + cut);
  LineTo(x2, y2 - cut);
  LineTo(x2 - cut, y2);
  LineTo(x1 + cut, y2);
  LineTo(x1, y2 - cut);
  LineTo(x1, y1 + cut);
  LineTo(x1 + cut, y1);
}

// Length 20 gives h = 5: from the tip the pen goes 5 back and 4 up, 8 down, then 5 forward and 4
// up to the tip again.
void DrawArrowRight(int x, int y, int length, int colour) {
  int h = ArrowHead(length);
  DrawArrow(x, y, colour, {length, 0}, {{-h, 1 - h}, {0, 2 * h - 2}, {h, 1 - h}});
}

// The length is taken as positive and x is the tail: from x = 100, length 20 puts the tip at 80.
void DrawArrowLeft(int x, int y, int length, int colour) {
  int h = ArrowHead(length);
  DrawArrow(x, y, colour, {-length, 0}, {{h, 1 - h}, {0, 2 * h - 2}, {-h, 1 - h}});
}

// Upright heads have other proportions: length 20 gives one 6 long and 10 wide, against 5 long and
// 8 wide for level arrows.
void DrawArrowUp(int x, int y, int length, int colour) {
  int h = ArrowHead(length);
  DrawArrow(x, y, colour, {0, -length}, {{-h, h + 1}, {2 * h, 0}, {-h, -h - 1}});
}

void DrawArrowDown(int x, int y, int length, int colour) {
  int h = ArrowHead(length);
  DrawArrow(x, y, colour, {0, length}, {{-h, -h - 1}, {2 * h, 0}, {-h, h + 1}});
}

// Only a thick of exactly 1 gives the thick line; any other value gives the normal one.
void DrawThinOrThickLine(int x1, int y1, int x2, int y2, int thick) {
  MouseHide();
  SaveGraphState();
  SetColor(ForeColor);
  SetLineStyle(SolidLn, 0, thick == 1 ? ThickWidth : NormWidth);
  Line(x1, y1, x2, y2);
  RestoreGraphState();
  MouseShow();
}

// Not an idle point: it only empties what is already waiting.
void FlushKeyboard() {
  while (platform::KeyWaiting()) ReadKey();
}

// The sounds hold up the program while they last, here for two delays of 15 ms.
void SoundPress() {
  if (!SoundOn) return;
  Tone(1000, 15);
  NoSound();
  Tone(500, 15);
  NoSound();
}

void SoundRefuse() {
  if (!SoundOn) return;
  Tone(300, 40);
  NoSound();
}

void SoundTick() {
  if (!SoundOn) return;
  // No silence between the three, so they are heard as one falling tone.
  Tone(200, 2);
  Tone(190, 2);
  Tone(180, 2);
  NoSound();
}

void SoundClick() {
  if (!SoundOn) return;
  Tone(2000, 1);
  NoSound();
}

void SoundLimit() {
  if (!SoundOn) return;
  Tone(244, 70);
  Tone(144, 60);
  NoSound();
}

// The reset is the probe itself, so it is the one call made without a driver.
bool MouseReset(int& buttons) { return MouseDriverReset(buttons); }

void MouseShow() {
  if (MousePresent) MouseDriverShow();
}

void MouseHide() {
  if (MousePresent) MouseDriverHide();
}

// Without a driver the answer is a pointer at the origin with no button down,
// so a caller never acts on values it did not set.
void MouseStatus(int& x, int& y, int& buttons) {
  if (MousePresent) {
    MouseDriverStatus(x, y, buttons);
  } else {
    x = y = buttons = 0;
  }
}

PointerState ReadPointer() {
  PointerState p;
  MouseStatus(p.x, p.y, p.buttons);
  return p;
}

// On false, press keeps the value the caller had in it.
bool TakePress(PointerState& press) {
  platform::MousePress taken;
  if (!MousePresent || !MouseDriverTakePress(taken)) return false;
  press = {taken.x, taken.y, taken.buttons};
  return true;
}

// Presses with any other button value, such as 3, are taken and dropped on the way, so click may
// hold one of those when the answer is false.
bool TakeClick(PointerState& click) {
  while (TakePress(click)) {
    if (click.buttons == 1 || click.buttons == 2) return true;
  }
  return false;
}

bool ClickRepeatDue() { return MousePresent && MouseDriverRepeatDue(); }

bool ClickStillHeld() { return MousePresent && MouseDriverPressHeld(); }

// A waiting key ends the wait too and is left unread, so a button may still be down on return.
// Without a mouse it returns at once.
void WaitForButtonsUp() {
  while (ReadPointer().buttons != 0 && !KeyPressed()) PaceFrame(PaceKind::TopicAnimation);
}

void MouseSetPosition(int x, int y) {
  if (MousePresent) MouseDriverSetPosition(x, y);
}

void MouseSetVerticalRange(int min, int max) {
  if (MousePresent) MouseDriverSetVerticalRange(min, max);
}
