// SPDX-License-Identifier: GPL-2.0-or-later
// The menu tree: the main menu, the four area menus, the twenty submenus below
// them and the topic pages and lessons they lead to, kept as one table and run
// by one menu loop. Every page and lesson has a stable name ("stefan-law")
// beside its menu digits ("1112"), so an address survives a page added before it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Runs the main menu and everything below it until its QUIT is chosen.
void RunMainMenu();

// The menu digits of the topic page or lesson an address names: its name
// ("stefan-law") or its digits from the main menu ("1112": QUANTUM MECHANICS,
// FOUNDATIONS OF QM, THERMAL RADIATION, STEFAN'S LAW). Empty when the address
// names no page or lesson (digits that stop at a menu, run past a page, take
// the way back or name no item).
std::string MenuDigitsOf(std::string_view address);

// Every page and lesson item of the tree, in menu order.
struct MenuAddress {
  std::string name;
  std::string digits;
};
std::vector<MenuAddress> MenuAddresses();
