// SPDX-License-Identifier: GPL-2.0-or-later
// Compton scattering as numbers: the wavelength shift at a scattering angle,
// the photon energies before and after, the recoiling electron's kinetic energy
// and direction. Pure functions, no drawing; angles in degrees.
#pragma once

double ComptonShiftPm(double angle_deg);
double ScatteredWavelengthPm(double wavelength_pm, double angle_deg);
double XRayEnergyKev(double wavelength_pm);
// What the photon lost: the electron's kinetic energy.
double RecoilKineticEnergyKev(double wavelength_pm, double angle_deg);
// The electron's direction, measured from the incoming photon's, on the other
// side of the axis from the scattered photon: 90 at an angle of 0 (the limit
// of a glancing hit), falling to 0 for a photon sent straight back.
double RecoilAngleDeg(double wavelength_pm, double angle_deg);
