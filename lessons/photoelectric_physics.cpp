// SPDX-License-Identifier: GPL-2.0-or-later
// The photoelectric effect's numbers. Constants: lessons/physical_constants.h; work
// functions: the handbook's polycrystalline values (H. B. Michaelson, J. Appl.
// Phys. 48, 4729 (1977)); colour bands as usually given for the visible range.
#include "lessons/photoelectric_physics.h"

#include <algorithm>

#include "lessons/physical_constants.h"

namespace {

using constants::kHcEvNm;
constexpr double kPlanckEvPerThz = constants::kPlanckEv * 1e12;  // h in eV per THz

struct Band {
  double below_nm;  // the band ends here
  std::string_view name;
  int colour;
};

// Palette indices: 13 light magenta, 1 blue, 3 cyan, 2 green, 14 yellow,
// 12 light red (the orange the palette lacks), 4 red, 8 dark grey.
constexpr Band kBands[] = {
    {380, "ultraviolet", 8}, {450, "violet", 13}, {485, "blue", 1},    {500, "cyan", 3},
    {565, "green", 2},       {590, "yellow", 14}, {625, "orange", 12}, {750, "red", 4},
};

const Band& BandOf(double wavelength_nm) {
  for (const Band& band : kBands) {
    if (wavelength_nm < band.below_nm) return band;
  }
  static constexpr Band kInfrared{0, "infrared", 8};
  return kInfrared;
}

}  // namespace

double PhotonEnergyEv(double wavelength_nm) { return kHcEvNm / wavelength_nm; }

double FrequencyThz(double wavelength_nm) {
  return PhotonEnergyEv(wavelength_nm) / kPlanckEvPerThz;
}

double ThresholdWavelengthNm(double work_function_ev) { return kHcEvNm / work_function_ev; }

double ThresholdFrequencyThz(double work_function_ev) { return work_function_ev / kPlanckEvPerThz; }

double MaxKineticEnergyEv(double wavelength_nm, double work_function_ev) {
  return std::max(0.0, PhotonEnergyEv(wavelength_nm) - work_function_ev);
}

double StoppingVoltageV(double wavelength_nm, double work_function_ev) {
  return MaxKineticEnergyEv(wavelength_nm, work_function_ev);  // in eV per e: volts
}

double StoppingLineV(double frequency_thz, double work_function_ev) {
  return kPlanckEvPerThz * frequency_thz - work_function_ev;
}

bool FreesElectrons(double wavelength_nm, double work_function_ev) {
  return PhotonEnergyEv(wavelength_nm) > work_function_ev;
}

std::string_view LightName(double wavelength_nm) { return BandOf(wavelength_nm).name; }

int LightColour(double wavelength_nm) { return BandOf(wavelength_nm).colour; }
