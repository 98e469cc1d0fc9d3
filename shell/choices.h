// SPDX-License-Identifier: GPL-2.0-or-later
// The choice variables of the menus that open lessons. A lesson keeps its
// navigation results (and the cloud explorer its n) in the choice variable of
// the menu that opened it.
#pragma once

#include <cstdint>

extern int16_t MainMenuChoice;       // main menu and the four area menus
extern int16_t QuantumMenuChoice;    // FOUNDATIONS OF QM and its four submenus
extern int16_t HydrogenAtomsChoice;  // HYDROGEN ATOMS
extern int16_t ReactorsChoice;       // REACTORS
extern int16_t QuarksChoice;         // QUARKS

// THERMAL RADIATION is one of the four submenus of FOUNDATIONS OF QM.
inline int16_t& ThermalRadiationChoice = QuantumMenuChoice;
