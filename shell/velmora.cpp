// SPDX-License-Identifier: GPL-2.0-or-later
// The program's main routine: start-up, title screen, the main menu and the
// four area menus, and shutdown. Relies on the session and the menu widget
// (toolkit/), the title screen and the catalogue's submenus.
#include "shell/velmora.h"

#include <array>

#include "lessons/title_screen.h"
#include "shell/catalogue.h"
#include "shell/choices.h"
#include "toolkit/menu.h"
#include "toolkit/navbar.h"
#include "toolkit/screen_state.h"
#include "toolkit/session.h"

namespace {

// Area numbers run from 1 to kAreas and are the main menu's choices, so area 1 is kAreaMenus[0].
constexpr int kAreas = 4;
// Every menu here has four entries and then a quit item, so choice 5 always means leaving.
constexpr int16_t kItems = 5;

struct AreaMenu {
  const char* title;
  std::array<const char*, kItems> items;
  bool triplex;  // long item texts need the narrower stroked font
};

// The first four items must stay in the order of kAreaMenus, since the choice made here picks the
// area by position.
constexpr std::array<const char*, kItems> kMainItems = {
    "1. QUANTUM MECHANICS", "2. ATOMS", "3. NUCLEUS", "4. ELEMENTARY PARTICLES", "5. QUIT"};

constexpr std::array<AreaMenu, kAreas> kAreaMenus = {{
    {"QUANTUM MECHANICS",
     {"1. FOUNDATIONS OF QM", "2. PARTICLES AND WAVES", "3. WAVE FUNCTION",
      "4. SCHRODINGER EQUATION", "5. QUIT"},
     false},
    {"ATOMS",
     {"1. ELECTROMAGNETIC WAVES & SPECTRA", "2. HYDROGEN ATOMS", "3. LARGER ATOMS", "4. LASERS",
      "5. QUIT"},
     true},
    {"NUCLEAR PHYSICS",
     {"1. Rutherford Scattering", "2. Nuclear Structure", "3. Stability & Radioactive Decay",
      "4. Reactors", "5. Quit"},
     true},
    {"ELEMENTARY PARTICLES",
     {"1. Leptons", "2. Quarks", "3. Force Carriers", "4. Conservation Laws", "5. Quit"},
     false},
}};

// The menu widget's table counts from 1, so item i goes to slot i + 1 and slot 0 is left alone.
void WriteMenuTable(const char* title, const std::array<const char*, kItems>& items) {
  for (int i = 0; i < kItems; ++i) MenuItems[i + 1] = items[i];
  MenuCount = kItems;
  MenuTitle = title;
}

void ShowMenu() {
  DrawBanner(MenuTitle, MenuBannerStyle);
  DrawMenu(MenuItems);
}

// True for 1 to 4 in a five-item menu; the quit item and 0 are not entries.
bool IsEntry(int16_t choice) { return choice >= 1 && choice < MenuCount; }

void StartUp() {
  BackColor = 0;
  ForeColor = 15;
  StartGraphics();
  SaveGraphState();
  ScreenName = "title";
  ShowTitleScreen();
  RestoreGraphState();  // also drops keys still waiting from the title screen
  SetMenuStyleDefaults();
  SetButtonStyleDefaults();
}

void FillMainMenu() {
  WriteMenuTable("VELMORA", kMainItems);
  MenuSelected = 1;
  ClearScreen();
}

// Takes area 1 to 4, unchecked. It runs again after each submenu to put back the table, font and
// cleared screen.
void FillAreaMenu(int area) {
  const AreaMenu& menu = kAreaMenus[area - 1];
  WriteMenuTable(menu.title, menu.items);
  MainMenuChoice = 0;
  if (menu.triplex) {
    MenuStyle.Font = TriplexFont;
    MenuStyle.CharSize = 2;
  }
  MenuSelected = 1;
  ClearScreen();
}

// Returns with MainMenuChoice, shared with the main loop, still equal to MenuCount.
void RunAreaMenu(int area) {
  FillAreaMenu(area);
  ShowMenu();
  do {
    MainMenuChoice = RunMenu();
    if (IsEntry(MainMenuChoice)) {
      // Copied because FillAreaMenu sets MainMenuChoice to 0, which also keeps this loop going
      // after the submenu.
      int16_t item = MainMenuChoice;
      CloseMenu();
      RunAreaSubmenu(area, item);
      FillAreaMenu(area);
      // Must follow FillAreaMenu, which selects item 1, and precede ShowMenu, so the menu reopens
      // on the item just visited.
      MenuSelected = item;
      ShowMenu();
    }
  } while (MainMenuChoice != MenuCount);
  CloseMenu();
  // Undoes the font set by FillAreaMenu, so the main menu is not drawn in triplex.
  if (kAreaMenus[area - 1].triplex) {
    MenuStyle.Font = DefaultFont;
    MenuStyle.CharSize = 2;
  }
}

}  // namespace

int VelmoraMain() {
  StartUp();
  FillMainMenu();
  ShowMenu();
  MainMenuChoice = 0;
  do {
    MainMenuChoice = RunMenu();
    if (IsEntry(MainMenuChoice)) {
      // Kept in a local because RunAreaMenu overwrites MainMenuChoice.
      int16_t area = MainMenuChoice;
      CloseMenu();
      RunAreaMenu(area);
      FillMainMenu();
      MenuSelected = area;
      ShowMenu();
      // Leaving an area menu left 5 here, which is also the main menu's quit choice; without this
      // reset the loop would end the program.
      MainMenuChoice = 0;
    }
  } while (MainMenuChoice != MenuCount);
  CloseMenu();
  EndGraphics();
  return 0;
}
