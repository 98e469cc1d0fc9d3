// SPDX-License-Identifier: GPL-2.0-or-later
// The topic catalogue below the area menus: the twenty submenus, the topic
// pages they lead to and the four lesson entries, kept as one table.
#pragma once

#include <string_view>

// The submenus opened by the items 1..4 of area a (1..4, main-menu order).
void RunAreaSubmenu(int area, int item);

// Does this path of menu digits (the main menu's area, the area menu's item,
// then the submenus' items) end on a topic page or a lesson? "1112" does:
// QUANTUM MECHANICS, FOUNDATIONS OF QM, THERMAL RADIATION, STEFAN'S LAW.
bool MenuPathOpensPage(std::string_view digits);
