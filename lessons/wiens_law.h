// SPDX-License-Identifier: GPL-2.0-or-later
// The three-page Wien's law lesson: introduction, temperature explorer, and a
// worked example.
#pragma once

#include <cstdint>

extern int16_t WienTemperature;  // the explorer's temperature in kelvins

// Each page keeps the bar's answers in `choice`, the choice variable of the
// menu that opens the lesson (THERMAL RADIATION).
void WiensLawLesson(int16_t& choice);
void WiensLawIntroPage(int16_t& choice);
void WiensLawExplorerPage(int16_t& choice);
void WiensLawExamplePage(int16_t& choice);
