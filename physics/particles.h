// SPDX-License-Identifier: GPL-2.0-or-later
// The physics of the ELEMENTARY PARTICLES pages as pure functions: quark
// charges, the quark potential, ranges and strengths of the forces, the beta
// spectrum, spin angles and the tallies of conserved numbers in reactions.
#pragma once

#include <string>
#include <string_view>

namespace particles {

// Sum of the quark charges of a hadron written as its quarks ("uud"), in thirds
// of e: u, c, t count +2, d, s, b count -1, and capitals (antiquarks) the opposite.
int ChargeInThirds(std::string_view quarks);

// The quark-antiquark potential -a/r + k r in GeV, r in femtometres.
double QuarkPotential(double r_fm);
inline constexpr double kCoulombStrength = 0.10;  // a, GeV fm
inline constexpr double kStringTension = 0.90;    // k, GeV per fm

// The Coulomb force in newtons between two elementary charges r metres apart.
double CoulombForceN(double r_m);

// How far a force carried by a boson of this mass reaches: hbar c / (M c^2), in metres.
double RangeOfForce(double mass_gev);

// The dimensionless strengths of the four forces between two protons.
struct Strengths {
  double strong, electromagnetic, weak, gravity;
};
Strengths ProtonForceStrengths();

// Relative number of electrons of kinetic energy t in a beta decay releasing q
// (both MeV), from the phase space shared with the neutrino: p E (q - t)^2.
double BetaSpectrum(double t_mev, double q_mev);

// Angle in degrees between a spin s and the z axis when its z component is s hbar.
double SpinAngle(double s);

// The numbers each reaction is tallied in.
enum class Quantity { Charge, BaryonNumber, ElectronNumber, MuonNumber, Strangeness };

// A reaction written with particle keys ("n -> p e- ~ve"); the tally of one quantity
// on each side. An unknown key throws std::invalid_argument.
struct Tally {
  int before, after;
};
Tally TallyOf(std::string_view reaction, Quantity quantity);
// The reaction as it is printed, in the row markup ("n  →  p + e^{-} + ν̄_{e}").
std::string ReactionMarkup(std::string_view reaction);
// Whether charge, baryon number and the electron and muon numbers all hold.
bool KeepsTheConservedNumbers(std::string_view reaction);

}  // namespace particles
