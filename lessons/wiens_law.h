// The three-page Wien's law lesson: introduction, temperature explorer, and a
// worked example.
#pragma once

#include <cstdint>

extern int16_t WienTemperature;  // the explorer's temperature in kelvins

void WiensLawLesson();
void WiensLawIntroPage();
void WiensLawExplorerPage();
void WiensLawExamplePage();
