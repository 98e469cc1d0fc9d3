// SPDX-License-Identifier: GPL-2.0-or-later
// A particle (an electron) in a box with infinitely high walls: the energy
// levels, the wave functions, the photon of a jump down one level, and a
// superposition of two states whose probability sloshes from side to side.
// Pure functions, no drawing; positions as fractions u = x / L of the width.
#pragma once

#include "physics/light.h"  // PhotonWavelengthNm

double BoxEnergyEv(int n, double width_nm);
// E(n) - E(n - 1), the photon given off when the electron drops one level (n > 1).
double DropPhotonEv(int n, double width_nm);
// psi(n) at u in units of 1 / sqrt(L): sqrt(2) sin(n pi u).
double BoxWave(int n, double u);
// The period of |psi|^2 for an equal mix of states a and b: h / |E(b) - E(a)|.
double SloshPeriodFs(int a, int b, double width_nm);
// |psi|^2 of the equal mix (psi(a) + psi(b) e^(-i phase)) / sqrt 2, in units
// of 1 / L; phase = 2 pi t / period.
double MixDensity(int a, int b, double u, double phase);
// The chance of finding the particle in the left half of the box for the mix.
double MixLeftHalf(int a, int b, double phase);
