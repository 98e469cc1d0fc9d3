// The control panel of the electron cloud explorer.
#include "toolkit/panel.h"

PanelLabelTable PanelLabels;
PanelFlagTable PanelEnabled{};
std::array<MenuRect, 9> PanelRects{};
int16_t PanelSelected = 1;
ButtonStyleRecord PanelStyle{};
