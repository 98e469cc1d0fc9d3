// SPDX-License-Identifier: GPL-2.0-or-later
// The physics of the QUANTUM MECHANICS pages as pure functions: thermal
// radiation, X-ray spectra, Moseley's law, two slits, electron diffraction and
// the wave functions of a well, a box and an oscillator. The photoelectric
// effect, the Compton effect and the box's levels are the explorers' own:
// physics/photoelectric.h, physics/compton.h and physics/box.h.
#pragma once

namespace quantum {

// Thermal radiation per unit wavelength at wavelength λ (nm) and temperature
// T (K), both laws in the same relative unit (8πhc, λ in micrometres):
// Planck's λ^-5 / (e^x − 1) and Rayleigh-Jeans' λ^-5 / x, with x = hc/λkT.
double PlanckSpectrum(double wavelength_nm, double kelvin);
double RayleighJeansSpectrum(double wavelength_nm, double kelvin);
// x = hc / λkT: a step h f of the oscillator in units of kT.
double StepOverKT(double wavelength_nm, double kelvin);
// Wien's displacement law: the wavelength of the spectrum's peak, b / T.
double WienPeakNm(double kelvin);

// The time in seconds a wave of the given intensity (W/m^2) needs to pour an
// energy (eV) into an area (m^2): how long, in the wave picture, an atom's
// patch of metal must gather light before one electron can escape.
double ClassicalDelaySeconds(double energy_ev, double intensity_w_per_m2, double area_m2);

// The short-wavelength limit of a tube's spectrum, in pm, for a voltage in kV.
double CutoffWavelengthPm(double kilovolts);

// Kramers' continuous spectrum per unit wavelength, in arbitrary units that are
// the same for every voltage: zero at and below the cut-off, highest at 1.5 times it.
double KramersIntensity(double wavelength_pm, double kilovolts);

// Square root of the K-alpha frequency, in Hz^(1/2), from Moseley's law.
double MoseleyRootFrequency(double atomic_number);

// Two-slit pattern for slits five slit widths apart, 1 at the centre; x in
// fringe spacings from the centre.
double DoubleSlitIntensity(double x_in_fringes);

// De Broglie wavelength in nm of an electron accelerated from rest through V
// volts (slow enough for p = sqrt(2 m e V)).
double ElectronWavelengthNm(double volts);

// Electrons scattered back from a crystal surface whose rows of atoms are
// spacing_nm apart, as many rows as given: intensity at an angle in degrees from
// the incoming beam, 1 where d sin(angle) is a whole number of wavelengths.
double SurfaceScattering(double angle_degrees, double wavelength_nm, double spacing_nm, int rows);

// The ground state of a finite square well of half-width a and depth V0, in
// the well's own units: z0 = a sqrt(2 m V0) / ħ. FiniteWellGroundZ is its
// z = k a, the root of z tan z = sqrt(z0^2 - z^2) below π/2 (E / V0 = (z / z0)^2);
// FiniteWellGroundPsi is ψ at x (in units of a), 1 at the centre: cos(k x)
// inside, falling as e^{-κ(|x| - a)} outside.
double FiniteWellGroundZ(double z0);
double FiniteWellGroundPsi(double x_over_a, double z0);

// Kinetic energy in eV of a free electron of wave number k (1/nm): ħ²k²/2m.
double FreeElectronEnergyEv(double k_per_nm);

// Probability of finding a particle in state n of a box of width 1 between a and b,
// summed from the density the drawing plots.
double BoxProbability(int n, double a, double b);

// The oscillator's normalised wave function of state n at xi = x·sqrt(m·omega/hbar).
double OscillatorWave(int n, double xi);

}  // namespace quantum
