// SPDX-License-Identifier: GPL-2.0-or-later
// The template lesson: the smallest whole lesson, built and tested with the
// unit tests as the living form of the lesson recipe in docs/architecture.md.
// Two pages on a navigation bar: an introduction, then the Sun's peak
// wavelength computed by the physics layer. A new lesson starts as a copy of
// this file and template_lesson.cpp in lessons/.
#pragma once

#include <cstdint>

// The bar's results go to the choice variable of the menu that opens the lesson.
void RunTemplateLesson(int16_t& choice);
