// The page navigation bar, its help box and status line, and the plain wait
// for a key or click.
#include "toolkit/navbar.h"

ButtonStyleRecord ButtonStyle{};
ButtonLabelTable ButtonLabels;
ButtonFlagTable ButtonEnabled{};
std::array<MenuRect, 7> ButtonRects{};
int16_t SelectedButton = 0;
int16_t HighlightedButton = 1;
int16_t EscapeButton = 5;
