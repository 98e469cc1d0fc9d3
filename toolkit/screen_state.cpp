// What the user is looking at, for the scripted driver's dumps.
#include "toolkit/screen_state.h"

#include "toolkit/start_values.h"

std::string ScreenName = "title";
std::string PageTitle;
const StartValues kScreenStateStart(ScreenName, PageTitle);

HelpScreen::HelpScreen() : previous_(ScreenName) { ScreenName = "help"; }
HelpScreen::~HelpScreen() { ScreenName = previous_; }
