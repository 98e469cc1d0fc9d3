// SPDX-License-Identifier: GPL-2.0-or-later
// The electron clouds lesson: its intro page and the explorer in which the
// user steps n, l and m. n lives in the choice variable the HYDROGEN ATOMS
// menu hands in, which also carries the intro page's bar results.
#pragma once

#include <cstdint>

extern int16_t CloudL;
extern int16_t CloudM;

void RunElectronCloudsLesson(int16_t& choice);
void RunCloudExplorer(int16_t& n);
void UpdateCloudPanel(int16_t n);

// One panel result applied to n, l and m: values that would leave their ranges
// are put back, each with one limit tick; redraw is false when the step only
// put a value back and the cloud stays as it is.
struct CloudStep {
  int16_t n, l, m;
  int ticks;
  bool redraw;
};
CloudStep StepCloudNumbers(int16_t n, int16_t l, int16_t m, int16_t code);
