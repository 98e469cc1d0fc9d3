// What the user is looking at, for the scripted driver's dumps: the name of the
// screen shown and, on a topic page, its title. Screens set these as they open.
#pragma once

#include <string>

extern std::string ScreenName;  // "title", "menu", "topic", "wien-intro", ...
extern std::string PageTitle;   // the topic page's title while ScreenName is "topic"

// A help box is up: the screen reads "help" until the box closes.
class HelpScreen {
 public:
  HelpScreen();
  ~HelpScreen();
  HelpScreen(const HelpScreen&) = delete;
  HelpScreen& operator=(const HelpScreen&) = delete;

 private:
  std::string previous_;
};
