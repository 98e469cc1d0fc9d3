// SPDX-License-Identifier: GPL-2.0-or-later
// Light as the eye sees it and as a photon: the visible range, the colour band
// a wavelength falls in (its name and the palette colour every picture draws
// it in), and a photon's energy against its wavelength. Pure functions.
#pragma once

#include <string_view>

// Light the eye sees: 380 to 750 nm.
constexpr double kVisibleShortestNm = 380, kVisibleLongestNm = 750;
bool IsVisibleNm(double nm);

// "ultraviolet" below 380 nm, "infrared" above 750 nm, the colour's name
// between, and the palette index the explorers and the pages draw the light in
// (dark grey for the light the eye does not see).
std::string_view LightName(double wavelength_nm);
int LightColour(double wavelength_nm);

// E = h c / λ, and back.
double PhotonEnergyEv(double wavelength_nm);
double PhotonWavelengthNm(double energy_ev);
