// SPDX-License-Identifier: GPL-2.0-or-later
// The speaker: tones go to the backend and, in scripted runs, to the sound log.
#include "platform/speaker.h"

#include <string>

#include "platform/backend.h"
#include "platform/trace.h"

void Sound(int hz) {
  platform::TraceLine(platform::Traces().sound, "tone " + std::to_string(hz));
  platform::ActiveBackend().Tone(hz);
}

void NoSound() {
  platform::TraceLine(platform::Traces().sound, "off");
  platform::ActiveBackend().Tone(0);
}

void Delay(int ms) {
  if (ms > 0) platform::ActiveBackend().Wait(ms);
}
