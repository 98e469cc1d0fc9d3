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
// The electron's momentum, in keV/c: what closes the triangle p = p' + p_e,
// sqrt(p^2 + p'^2 - 2 p p' cos theta) with p = E / c.
double RecoilMomentumKevPerC(double wavelength_pm, double angle_deg);

// What a detector at the angle records of a line of the given wavelength
// scattered by a light element (carbon): the unshifted line at lambda from the
// tightly bound electrons (the atom recoils as a whole) and the shifted line
// at lambda' from the loosely bound ones, broadened by their motion. The
// relative intensity at the wavelength x, each line a Gaussian: the unshifted
// of width kUnshiftedWidthPm holding a third of the area (carbon's two inner
// electrons of six), the shifted of width kShiftedWidthPm two thirds.
inline constexpr double kUnshiftedWidthPm = 0.15, kShiftedWidthPm = 0.25;
double DetectorSpectrum(double wavelength_pm, double angle_deg, double x_pm);
