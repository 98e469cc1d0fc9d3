// The electron clouds lesson: intro page and explorer.
#include "lessons/electron_clouds.h"

int16_t CloudL = 1;
int16_t CloudM = 0;
