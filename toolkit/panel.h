// SPDX-License-Identifier: GPL-2.0-or-later
// The control panel of the electron cloud explorer: up to eight push buttons
// in two rows of four with two caption lines each, and its help box.
#pragma once

#include <array>
#include <cstdint>
#include <string>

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

void DrawControlPanel(const PanelLabelTable& labels);
void RedrawControlPanel(const PanelLabelTable& labels);
int16_t PollControlPanel();
void HighlightPanelButton(int16_t button);
void PressPanelButton(int16_t button);
void ShowPanelHelp();
