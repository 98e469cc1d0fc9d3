// SPDX-License-Identifier: GPL-2.0-or-later
// The page navigation bar: a row of push buttons ("Back", "Escape", "Ahead",
// "OK" or a page's own captions) above a status line, its help box, and the
// plain wait for a key or click of the topic pages.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/graph.h"
#include "toolkit/help_box.h"
#include "toolkit/menu.h"

struct ButtonStyleRecord {
  int16_t NormalFill;
  int16_t NormalFrame;
  int16_t NormalText;
  int16_t PressedFill;
  int16_t PressedFrame;
  int16_t PressedText;
  int16_t PressedThickness;
  int16_t HighlightFill;
  int16_t HighlightText;
  int16_t HighlightFrame;
  int16_t HighlightThickness;
  int16_t LineStyle;
  int16_t NormalThickness;
  FillPattern Pattern;
  int16_t Font;
  int16_t CharSize;
};

using ButtonLabelTable = std::array<std::string, 17>;  // entries 1..16
using ButtonFlagTable = std::array<int16_t, 11>;       // entries 1..10

extern ButtonStyleRecord ButtonStyle;
extern ButtonLabelTable ButtonLabels;
extern ButtonFlagTable ButtonEnabled;
// Slots that step a setting (nonzero): held down they press again, as a held
// key repeats. Every button set clears them; the others act once a click.
extern ButtonFlagTable ButtonRepeats;
extern std::array<MenuRect, 7> ButtonRects;  // entries 1..6
extern int16_t SelectedButton;
extern int16_t HighlightedButton;
extern int16_t EscapeButton;

// The bar's slots are numbered 1..3 along the upper row and 4..6 along the
// lower one. The standard button sets put their captions here, and a poll
// answers with the slot pressed; a page's own captions use the same places.
enum BarSlot : int16_t {
  kBackSlot = 4,
  kEscapeSlot = 5,  // also the slot Esc presses (EscapeButton) after every set
  kOkSlot = 5,
  kAheadSlot = 6,
};

// The start-up values of ButtonStyle.
void SetButtonStyleDefaults();

void WaitForKeyOrClick();
void DrawNavigationBar(ButtonLabelTable labels, ButtonFlagTable enabled);
int16_t PollNavigationBar();
void HighlightButton(int16_t slot);
void PressButton(int16_t slot);
void ShowBarHelp();
// The help box of push buttons, the bar's and the control panel's: keys, mouse
// and Ctrl+S, shown until one key.
void ShowButtonHelp(Refusal refusal);
void DrawBarStatusLine();

void SetEscapeAheadBar();
void SetBackEscapeAheadBar();
void SetBackEscapeBar();
void SetOkBar();
