// The program's main routine: start-up, title screen, the main menu and the
// four area menus, and shutdown. Returns the exit code.
#pragma once

int VelmoraMain();
