// SPDX-License-Identifier: GPL-2.0-or-later
// The graphics session, the shared style records and their named instances,
// the fill patterns, and the small drawing helpers every screen uses: banner,
// styled text, rounded frame, arrows, clearing, lines, sounds, keyboard flush,
// and the mouse driver wrappers.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/graph.h"

struct TextStyle {
  int16_t Color;
  int16_t Font;
  int16_t CharSize;
  int16_t HorizJustify;
  int16_t VertJustify;
  bool Bold;
};

struct BannerStyle {
  int16_t TextColor;
  int16_t FillColor;
  int16_t FrameColor;
  int16_t LineStyle;
  int16_t Thickness;
  int16_t Font;
  int16_t CharSize;
  bool Bold;
  FillPattern Pattern;
};

extern bool SoundOn;
extern bool MousePresent;
extern int16_t BackColor;
extern int16_t ForeColor;

extern BannerStyle MenuBannerStyle;
extern TextStyle TitleTextStyle;
extern TextStyle BodyTextStyle;
extern TextStyle BodyBoldTextStyle;
extern TextStyle SmallTextStyle;
extern TextStyle SmallBoldTextStyle;
extern TextStyle FormulaTextStyle;
extern TextStyle FormulaBoldTextStyle;

extern const FillPattern DensityPatterns[9];

void StartGraphics();
void EndGraphics();
void SaveGraphState();
void RestoreGraphState();
void ClearScreen();
void ClearArea(int x1, int y1, int x2, int y2);
void DrawBanner(std::string_view title, BannerStyle style);
void DrawStyledText(std::string_view text, int x, int y, TextStyle style);
void DrawRoundedFrame(int x1, int y1, int x2, int y2, int cut = 4);
void DrawArrowRight(int x, int y, int length, int colour);
void DrawArrowLeft(int x, int y, int length, int colour);
void DrawArrowUp(int x, int y, int length, int colour);
void DrawArrowDown(int x, int y, int length, int colour);
void DrawThinOrThickLine(int x1, int y1, int x2, int y2, int thick);
void FlushKeyboard();

void SoundPress();
void SoundRefuse();
void SoundTick();
void SoundLimit();
// A counter's click: one for each event counted, while the sound is on.
void SoundClick();

bool MouseReset(int& buttons);
void MouseShow();
void MouseHide();
void MouseStatus(int& x, int& y, int& buttons);
void MouseSetPosition(int x, int y);
void MouseSetVerticalRange(int min, int max);

// The pointer and its buttons in one value (no button down without a mouse).
struct PointerState {
  int x = 0, y = 0, buttons = 0;
};
PointerState ReadPointer();
// The next press as it happened, where it happened, with the buttons down then;
// false when none waits or there is no mouse. The press taken is the one a held
// button repeats.
bool TakePress(PointerState& press);
// The next click, a press of the left or the right button alone (other presses
// are passed over).
bool TakeClick(PointerState& click);
// The press taken last, still held: true each time it is due to act again.
bool ClickRepeatDue();
// The press taken last is still held, with no press after it.
bool ClickStillHeld();
// Waits, paced, until no mouse button is down (or a key is waiting), so that
// a click that started something is not read again by it.
void WaitForButtonsUp();
