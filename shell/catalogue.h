// The topic catalogue below the area menus: the twenty submenus, the topic
// pages they lead to and the four lesson entries, kept as one table.
#pragma once

// The submenus opened by the items 1..4 of area a (1..4, main-menu order).
void RunAreaSubmenu(int area, int item);
