// The page navigation bar: a row of push buttons ("Back", "Escape", "Ahead",
// "OK" or a page's own captions) above a status line, its help box, and the
// plain wait for a key or click of the topic pages.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/graph.h"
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
extern std::array<MenuRect, 7> ButtonRects;  // entries 1..6
extern int16_t SelectedButton;
extern int16_t HighlightedButton;
extern int16_t EscapeButton;

// The start-up values of ButtonStyle.
void SetButtonStyleDefaults();

void WaitForKeyOrClick();
void DrawNavigationBar(ButtonLabelTable labels, ButtonFlagTable enabled);
int16_t PollNavigationBar();
void HighlightButton(int16_t slot);
void PressButton(int16_t slot);
void ShowBarHelp();
void DrawBarStatusLine();

void SetEscapeAheadBar();
void SetBackEscapeAheadBar();
void SetBackEscapeBar();
void SetOkBar();
