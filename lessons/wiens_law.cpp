// The Wien's law lesson: introduction, temperature explorer, worked example.
#include "lessons/wiens_law.h"

int16_t WienTemperature = 2600;
