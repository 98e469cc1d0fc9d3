// The menu widget: layout, drawing, the poll, the closing wipe and the help box.
#include "toolkit/menu.h"

MenuItemTable MenuItems;
int16_t MenuCount = 0;
std::string MenuTitle;
int16_t MenuSelected = 1;
int16_t MenuPrevHighlight = 1;
std::array<MenuRect, 11> MenuItemRects{};
MenuStyleRecord MenuStyle{};
