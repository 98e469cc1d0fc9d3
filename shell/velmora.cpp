// SPDX-License-Identifier: GPL-2.0-or-later
// The program's main routine: start-up, title screen, the menu tree
// (shell/catalogue.h) and shutdown.
#include "shell/velmora.h"

#include "lessons/title_screen.h"
#include "shell/catalogue.h"
#include "toolkit/menu.h"
#include "toolkit/navbar.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"
#include "toolkit/session.h"

namespace {

void StartUp() {
  BackColor = 0;
  ForeColor = 15;
  StartGraphics();
  SaveGraphState();
  ScreenName = screens::kTitle.id;
  ShowTitleScreen();
  RestoreGraphState();  // also drops keys still waiting from the title screen
  SetMenuStyleDefaults();
  SetButtonStyleDefaults();
}

}  // namespace

int VelmoraMain() {
  StartUp();
  RunMainMenu();
  EndGraphics();
  return 0;
}
