// SPDX-License-Identifier: GPL-2.0-or-later
// Light's colours and photons. Colour bands as usually given for the visible
// range; constants: physics/constants.h.
#include "physics/light.h"

#include "physics/constants.h"

namespace {

struct Band {
  double below_nm;  // the band ends here
  std::string_view name;
  int colour;
};

// Palette indices: 13 light magenta, 1 blue, 3 cyan, 2 green, 14 yellow,
// 12 light red (the orange the palette lacks), 4 red, 8 dark grey.
constexpr Band kBands[] = {
    {kVisibleShortestNm, "ultraviolet", 8},
    {450, "violet", 13},
    {485, "blue", 1},
    {500, "cyan", 3},
    {565, "green", 2},
    {590, "yellow", 14},
    {625, "orange", 12},
    {kVisibleLongestNm, "red", 4},
};

const Band& BandOf(double wavelength_nm) {
  for (const Band& band : kBands) {
    if (wavelength_nm < band.below_nm) return band;
  }
  static constexpr Band kInfrared{0, "infrared", 8};
  return kInfrared;
}

}  // namespace

bool IsVisibleNm(double nm) { return nm >= kVisibleShortestNm && nm <= kVisibleLongestNm; }

std::string_view LightName(double wavelength_nm) { return BandOf(wavelength_nm).name; }

int LightColour(double wavelength_nm) { return BandOf(wavelength_nm).colour; }

double PhotonEnergyEv(double wavelength_nm) { return constants::kHcEvNm / wavelength_nm; }

double PhotonWavelengthNm(double energy_ev) { return constants::kHcEvNm / energy_ev; }
