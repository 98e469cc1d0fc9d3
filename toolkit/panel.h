// SPDX-License-Identifier: GPL-2.0-or-later
// The control panel of the explorers: up to eight push buttons in two rows of
// four with two caption lines each, and its help box. The arrows move on the
// grid as drawn (Left and Right along the rows in reading order, Up and Down
// to the other row), + and - press the buttons that step the selected setting,
// F1 shows the screen's own about box when it has one, else the button help.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "toolkit/about_box.h"
#include "toolkit/menu.h"
#include "toolkit/navbar.h"

using PanelLabelTable = std::array<std::string, 17>;  // entries 1..16
using PanelFlagTable = std::array<int16_t, 11>;       // entries 1..10

extern PanelLabelTable PanelLabels;
extern PanelFlagTable PanelEnabled;
// Buttons that step a setting (nonzero): held down they press again, as a held
// key repeats; the others act once a click. Whoever fills PanelEnabled sets them.
extern PanelFlagTable PanelRepeats;
extern std::array<MenuRect, 9> PanelRects;  // entries 1..8
extern int16_t PanelSelected;
extern ButtonStyleRecord PanelStyle;
// For each slot the button + presses and the one - presses (0: none): a setting
// with a button each way has both slots pointing at the same pair.
extern std::array<int16_t, 9> PanelMore, PanelLess;
// The about box F1 shows, or null for the button help alone.
extern const AboutText* PanelAbout;

void DrawControlPanel(const PanelLabelTable& labels);
void RedrawControlPanel(const PanelLabelTable& labels);
int16_t PollControlPanel();
void HighlightPanelButton(int16_t button);
void PressPanelButton(int16_t button);
void ShowPanelHelp();
