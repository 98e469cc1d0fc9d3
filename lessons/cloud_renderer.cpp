// The electron cloud renderer and the quantum number readout.
#include "lessons/cloud_renderer.h"

int16_t CloudSweepEnd = 0;
