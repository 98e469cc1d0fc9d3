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

// A mix of any two states a and b with the weight w of a:
// psi = sqrt(w) psi(a) + sqrt(1 - w) psi(b) e^(-i phase), phase = 2 pi t / T.
// Its |psi|^2 at u in units of 1 / L, and its mean position <x> / L: 1/2 plus
// 2 sqrt(w (1 - w)) cos(phase) times the overlap of x between the two states,
// which is -8 a b / (pi^2 (a^2 - b^2)^2) when a + b is odd and 0 when it is
// even (such a mix keeps its mean at the middle). With a = b the state is a
// alone, whatever the weight.
double WeightedMixDensity(int a, int b, double weight, double u, double phase);
double MixMeanPosition(int a, int b, double weight, double phase);
// A position drawn at random from that |psi|^2 (as a fraction of the width),
// by rejection: random01() answers numbers spread evenly over [0, 1).
double DrawPosition(int a, int b, double weight, double phase, double (*random01)());