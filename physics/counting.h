// SPDX-License-Identifier: GPL-2.0-or-later
// Counting random events: the chance of a count under Poisson's law and draws
// of uniform numbers and Poisson counts from the program's generator. Pure
// computation; the random numbers come from the caller (Random, 0 .. n - 1).
#pragma once

// The chance of exactly k events where mean are expected: mean^k e^-mean / k!.
double PoissonChance(int k, double mean);

// A number uniform in [0, 1), from random(n) (uniform over 0 .. n - 1).
double UniformDraw(int (*random)(int));
// A count drawn from Poisson's law with the given mean: by counting uniform
// draws up to a mean of 30, above that from the normal law it then matches
// (mean and spread the same, rounded, never below 0).
int PoissonDraw(double mean, int (*random)(int));
