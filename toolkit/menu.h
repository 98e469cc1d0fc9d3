// SPDX-License-Identifier: GPL-2.0-or-later
// The menu widget: one shared menu table shown as a column of framed items at
// the bottom of the screen with a status line, worked by keyboard and mouse.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/graph.h"

struct MenuRect {
  int16_t Top, Bottom, Left, Right;
};

struct MenuStyleRecord {
  int16_t NormalFill;
  int16_t NormalText;
  int16_t NormalFrame;
  int16_t Font;
  int16_t CharSize;
  int16_t PressedFrame;
  int16_t PressedText;
  int16_t PressedFill;
  int16_t HighlightFrame;
  int16_t HighlightText;
  int16_t HighlightFill;
  FillPattern Pattern;
};

using MenuItemTable = std::array<std::string, 17>;  // entries 1..16

extern MenuItemTable MenuItems;
extern int16_t MenuCount;
extern std::string MenuTitle;
extern int16_t MenuSelected;
extern int16_t MenuPrevHighlight;
extern std::array<MenuRect, 11> MenuItemRects;  // entries 1..10
extern MenuStyleRecord MenuStyle;

// The start-up values of MenuStyle.
void SetMenuStyleDefaults();

void DrawMenu(const MenuItemTable& items);
int16_t RunMenu();
void CloseMenu();
void HighlightMenuItem(int16_t item);
void PressMenuItem(int16_t item);
void DrawMenuStatusLine();
// What the status line says: "Sound ON. For help press <F1>." or with OFF.
std::string StatusLineText();
void ShowMenuHelp();
