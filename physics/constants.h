// SPDX-License-Identifier: GPL-2.0-or-later
// The physical constants the program computes with, each written once:
// CODATA 2018 values (exact where the SI defines them) and Particle Data Group
// masses. The physics of this folder, the explorers, the topic pages and their
// drawings use these.
#pragma once

namespace constants {

// Defined exactly by the SI.
inline constexpr double kLightSpeed = 299792458.0;            // c, m/s
inline constexpr double kPlanck = 6.62607015e-34;             // h, J s
inline constexpr double kElementaryCharge = 1.602176634e-19;  // e, C
inline constexpr double kBoltzmannEv = 8.617333262e-5;        // k, eV/K

// Derived from those and measured (CODATA 2018).
inline constexpr double kPlanckEv = 4.135667696e-15;        // h, eV s
inline constexpr double kHbar = 1.054571817e-34;            // J s
inline constexpr double kHcEvNm = 1239.841984;              // h c, eV nm
inline constexpr double kHbarCGevFm = 0.1973269804;         // hbar c, GeV fm
inline constexpr double kEvPerWavenumber = kHcEvNm * 1e-7;  // a term value of 1 cm^-1, in eV
inline constexpr double kFineStructure = 7.2973525693e-3;   // alpha
inline constexpr double kRydbergPerM = 1.0973731568160e7;   // R infinity, 1/m
inline constexpr double kRydbergHz = 3.2898419602508e15;    // R infinity c, Hz
inline constexpr double kBohrRadiusM = 5.29177210903e-11;   // a0, m
inline constexpr double kBohrRadiusNm = kBohrRadiusM * 1e9;
inline constexpr double kComptonWavelengthPm = 2.42631023867;  // h / (m_e c)
inline constexpr double kCoulombConstant = 8.9875517923e9;     // 1 / (4 pi epsilon0), N m^2 / C^2
inline constexpr double kGravitation = 6.67430e-11;            // G, m^3 / (kg s^2)
inline constexpr double kFermiConstantGev = 1.1663787e-5;      // G_F / (hbar c)^3, GeV^-2
inline constexpr double kWienNmK = 2.897771955e6;              // b, Wien's displacement, nm K

// Masses.
inline constexpr double kAtomicMassUnitMev = 931.49410242;  // u c^2
inline constexpr double kElectronMassKg = 9.1093837015e-31;
inline constexpr double kElectronMassMev = 0.51099895000;  // m_e c^2
inline constexpr double kElectronMassEv = kElectronMassMev * 1e6;
inline constexpr double kProtonMassKg = 1.67262192369e-27;
inline constexpr double kProtonMassGev = 0.93827208816;  // m_p c^2
inline constexpr double kElectronProtonMassRatio = 5.44617021487e-4;

// k e^2 = e^2 / (4 pi epsilon0): the Coulomb energy of two unit charges 1 fm
// apart, in MeV (the pages round it to 1.44 MeV fm).
inline constexpr double kCoulombMevFm = 1.439964548;

}  // namespace constants
