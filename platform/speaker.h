// SPDX-License-Identifier: GPL-2.0-or-later
// PC speaker and time: a square tone, silence, and a wait in milliseconds.
#pragma once

void Sound(int hz);
void NoSound();
void Delay(int ms);
