// SPDX-License-Identifier: GPL-2.0-or-later
// The choice variables shared between menus and the lessons they open.
#include "shell/choices.h"

#include "toolkit/start_values.h"

int16_t MainMenuChoice = 0;
int16_t QuantumMenuChoice = 0;
int16_t HydrogenAtomsChoice = 0;
int16_t ReactorsChoice = 0;
int16_t QuarksChoice = 0;
const StartValues kChoicesStart(MainMenuChoice, QuantumMenuChoice, HydrogenAtomsChoice,
                                ReactorsChoice, QuarksChoice);
