// SPDX-License-Identifier: GPL-2.0-or-later
// One soak run: the whole program on a backend that invents the user's input
// (random, or steered toward screens not yet seen), checks the program's
// invariants at every idle point and records the input as a replayable script.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace soak {

// What the runs have learned of the screens: which actions were tried from
// each screen and where they led. Steering walks this toward what is missing.
struct ScreenGraph {
  std::map<std::string, std::map<std::string, std::string>> edges;  // from -> action -> to
};

struct RunOptions {
  uint32_t seed = 1;
  long long events = 10'000;       // random events before steering starts
  long long steer_limit = 40'000;  // further events allowed for steering
  bool no_mouse = false;
  bool mouse_late = false;
  long long max_steps = 20'000'000;  // graphics operations without an idle point
  std::string script_path;           // the last session's input, as a velmora-script script
  // One program run of all the events: the main menu is never quit, no image
  // memory limit is set (a sprite without memory ends the program), there is no
  // steering, and the resident memory is sampled as the run goes.
  bool long_run = false;
};

struct RunResult {
  long long events = 0;
  long long steered_events = 0;
  int sessions = 0;  // program runs from start-up to exit
  std::set<std::string> reached;
  ScreenGraph learned;
  std::string violation;   // empty when every invariant held
  std::string file_error;  // the script could not be written: the seed fails
  std::string final_dump;  // the state dump where the run stopped
  long long violation_event = 0;
  int violation_session = 0;
  std::vector<long long> rss_kb;  // long run: resident memory, sampled evenly over the events
};

// A long run's memory is flat when the second half's peak stays within
// tolerance_kb of the peak of the first fifth (where the screens are first met).
bool MemoryFlat(const std::vector<long long>& rss_kb, long long tolerance_kb);

// Names of what a walk reaches besides screens: a page's start taken ("start:
// TITLE"), a game on a page played again ("replay: TITLE"), and what a screen
// offered when it was reached ("offer: " and the name of what it offers: an
// explorer's buttons, a quiz's answers and ends), which is then sought too.
inline const std::string kStart = "start: ", kReplay = "replay: ", kOffer = "offer: ";

// Every screen and explorer state a full walk reaches.
struct Universe {
  static constexpr int kMenus = 25;  // main, four areas, twenty submenus
  std::set<std::string> named;       // lesson pages, help boxes, explorer states
  int topics = 0;                    // topic pages
};
Universe ExpectedScreens();
// The screens of the universe that `reached` lacks, counted by kind.
struct Missing {
  int menus = 0, topics = 0;
  std::set<std::string> named;
  bool empty() const { return menus == 0 && topics == 0 && named.empty(); }
};
Missing MissingScreens(const Universe& universe, const std::set<std::string>& reached);
// How many screens and states there are to reach: the universe's and those offered.
size_t ScreensToReach(const Universe& universe, const std::set<std::string>& reached);

// Runs sessions of the program until the event budget is spent and, once it
// is, until every screen is reached (or the steering budget is spent too).
RunResult RunSeed(const RunOptions& options, const ScreenGraph& known);

// A long run samples its resident memory once every this many events.
constexpr long long RssSampleEvery(long long events) {
  return events / 50 > 1000 ? events / 50 : 1000;
}

}  // namespace soak
