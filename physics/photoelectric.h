// SPDX-License-Identifier: GPL-2.0-or-later
// The photoelectric effect as numbers: the metals with their work functions,
// a photon's energy and frequency, the threshold, the electrons' greatest
// kinetic energy and the stopping voltage.
// Pure functions, no drawing.
#pragma once

#include <string_view>

#include "physics/light.h"

struct Metal {
  std::string_view name;
  double work_function_ev;
};

// Sodium's, which the topic pages' problems use too.
constexpr double kSodiumWorkFunctionEv = 2.75;

// Polycrystalline surfaces, as the handbook tables list them (measured values
// move by a few tenths of an eV with the surface).
constexpr Metal kMetals[] = {
    {"caesium", 2.14},  {"potassium", 2.30}, {"sodium", kSodiumWorkFunctionEv},
    {"calcium", 2.87},  {"zinc", 4.33},      {"copper", 4.65},
    {"platinum", 5.65},
};
constexpr int kMetalCount = static_cast<int>(sizeof kMetals / sizeof kMetals[0]);

// The table's work function of the metal of that name (0 for one not in it).
constexpr double WorkFunctionEv(std::string_view metal) {
  for (const Metal& m : kMetals) {
    if (m.name == metal) return m.work_function_ev;
  }
  return 0;
}

// Photon energies and the light's colour: physics/light.h.
double FrequencyThz(double wavelength_nm);
// The longest wavelength, and the lowest frequency, that still free an electron.
double ThresholdWavelengthNm(double work_function_ev);
double ThresholdFrequencyThz(double work_function_ev);
// hf - phi, or 0 when the photon is below the threshold.
double MaxKineticEnergyEv(double wavelength_nm, double work_function_ev);
// The voltage that just stops the fastest electrons: KE_max / e.
double StoppingVoltageV(double wavelength_nm, double work_function_ev);
// The stopping voltage as a function of frequency (negative below the threshold).
double StoppingLineV(double frequency_thz, double work_function_ev);
bool FreesElectrons(double wavelength_nm, double work_function_ev);
// Photons a second in light of the given power: P / (h c / lambda). At equal
// power a longer wavelength brings more photons, each of less energy.
double PhotonRatePerS(double power_w, double wavelength_nm);

// The current to the anode, in amperes, with the anode at voltage_v against
// the cathode (negative: retarding). Each photon absorbed frees one electron,
// the electrons' kinetic energies spread evenly from 0 to KE max: an
// accelerating voltage takes them all (the saturation current e R), a
// retarding one only those with KE > e |V|, none from the stopping voltage on.
double AnodeCurrentA(double photons_per_s, double wavelength_nm, double work_function_ev,
                     double voltage_v);

// A straight line fitted to points by least squares: V = slope f + intercept.
struct LineFit {
  double slope = 0, intercept = 0;
  bool valid = false;  // two or more points at different x
};
LineFit FitLine(const double* x, const double* y, int count);
