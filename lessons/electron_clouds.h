// The electron clouds lesson: its intro page and the explorer in which the
// user steps n, l and m (n lives in the HYDROGEN ATOMS choice variable).
#pragma once

#include <cstdint>

extern int16_t CloudL;
extern int16_t CloudM;

void RunElectronCloudsLesson();
void RunCloudExplorer();
void UpdateCloudPanel();
