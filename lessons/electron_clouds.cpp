// SPDX-License-Identifier: GPL-2.0-or-later
// The electron clouds lesson: the intro page on the navigation bar and the
// explorer, in which the control panel steps n, l and m within their rules and
// the renderer draws the cloud of each new state. n is kept in the choice
// variable handed in by the HYDROGEN ATOMS menu, so the explorer's end also
// ends the intro page.
#include "lessons/electron_clouds.h"

#include <cstdlib>

#include "lessons/cloud_renderer.h"
#include "toolkit/navbar.h"
#include "toolkit/panel.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"
#include "toolkit/session.h"
#include "toolkit/start_values.h"

int16_t CloudL = 1;
int16_t CloudM = 0;
const StartValues kCloudStart(CloudL, CloudM);

namespace {

// The explorer leaves by setting n to the intro page's Escape.
constexpr int16_t kLeaveIntro = kEscapeSlot;
constexpr int16_t kLeaveExplorer = 8;

// Panel buttons and their result codes; button 4 stays empty.
enum : int16_t {
  kNBigger = 1,
  kLBigger = 2,
  kMBigger = 3,
  kNSmaller = 5,
  kLSmaller = 6,
  kMSmaller = 7
};

struct PanelCaption {
  int button;
  const char* caption;
};
constexpr PanelCaption kCaptions[] = {{kNBigger, "n Bigger"},    {kLBigger, "l Bigger"},
                                      {kMBigger, "m Bigger"},    {kNSmaller, "n smaller"},
                                      {kLSmaller, "l smaller"},  {kMSmaller, "m smaller"},
                                      {kLeaveExplorer, "Escape"}};

constexpr const char* kIntroLines[] = {
    "You will have a chance to change the quantum numbers and see",
    "the electron clouds. First the cloud will be a coarse picture,",
    "and then it will sharpen if you wait a minute. You can only go",
    "up to n=3. Ready ?",
};

void DrawCloudState(int16_t n) {
  ClearArea(0, 0, 320, 370);
  DrawQuantumNumbers(n, CloudL, CloudM);
  DrawElectronCloud(n, CloudL, CloudM);
  FlushKeyboard();  // keys typed during the sweep are not acted on
}

void FillPanelTables() {
  for (auto& label : PanelLabels) label.clear();
  for (const PanelCaption& c : kCaptions) PanelLabels[c.button] = c.caption;
  for (int i = 1; i <= 8; ++i) PanelEnabled[i] = 1;
  PanelEnabled[4] = 0;
  // The quantum numbers step while their buttons are held; Escape acts once.
  for (int i = 1; i <= 8; ++i) PanelRepeats[i] = i != 4 && i != kLeaveExplorer ? 1 : 0;
}

// Applies one panel result to the explorer's state and shows the outcome.
void ActOnPanelResult(int16_t& n, int16_t code) {
  if (code < kNBigger || code > kMSmaller || code == 4) return;
  const CloudStep step = StepCloudNumbers(n, CloudL, CloudM, code);
  for (int t = 0; t < step.ticks; ++t) SoundTick();
  n = step.n;
  CloudL = step.l;
  CloudM = step.m;
  UpdateCloudPanel(n);
  if (step.redraw) DrawCloudState(n);
}

}  // namespace

CloudStep StepCloudNumbers(int16_t n, int16_t l, int16_t m, int16_t code) {
  CloudStep s{n, l, m, 0, true};
  auto put_back = [&s](int16_t& value, int16_t to) {
    value = to;
    ++s.ticks;
  };
  switch (code) {
    case kNBigger:
      if (++s.n > 3) put_back(s.n, 3), s.redraw = false;
      break;
    case kLBigger:
      if (++s.l > s.n - 1) put_back(s.l, static_cast<int16_t>(s.n - 1)), s.redraw = false;
      break;
    case kMBigger:
      if (++s.m > s.l) put_back(s.m, s.l), s.redraw = false;
      break;
    case kNSmaller:
      if (--s.n < 1) put_back(s.n, 1), s.redraw = false;
      // l follows n down silently; an m left outside the new l is put back
      // with a tick, but the state did change and is drawn.
      if (s.l > s.n - 1) s.l = static_cast<int16_t>(s.n - 1);
      if (s.m > s.l) put_back(s.m, s.l);
      if (s.m < -s.l) put_back(s.m, static_cast<int16_t>(-s.l));
      break;
    case kLSmaller:
      --s.l;
      if (s.m > s.l) put_back(s.m, s.l);
      if (s.m < -s.l) put_back(s.m, static_cast<int16_t>(-s.l));
      break;
    case kMSmaller:
      if (--s.m < -s.l) put_back(s.m, static_cast<int16_t>(-s.l)), s.redraw = false;
      break;
    default:
      break;
  }
  return s;
}

void UpdateCloudPanel(int16_t n) {
  const int l = CloudL, m = CloudM;
  for (int i = 1; i <= 8; ++i) PanelEnabled[i] = 1;
  PanelEnabled[4] = 0;
  if (n == 3) PanelEnabled[kNBigger] = 0;
  if (n == 1) PanelEnabled[kNSmaller] = 0;
  if (l == n - 1) PanelEnabled[kLBigger] = 0;
  if (l == 0) PanelEnabled[kLSmaller] = 0;
  if (m == l) PanelEnabled[kMBigger] = 0;
  // At l = 0 "m smaller" stays: pressing it there only gives the limit tick.
  if (m < 0 && std::abs(m) >= l) PanelEnabled[kMSmaller] = 0;
  RedrawControlPanel(PanelLabels);
}

void RunCloudExplorer(int16_t& n) {
  ScreenName = screens::kCloudsExplorer.id;
  ClearScreen();
  DrawStyledText("               ELECTRON", 280, 15, TitleTextStyle);
  DrawStyledText("          CLOUDS  IN  HYDROGEN", 280, 40, TitleTextStyle);
  FillPanelTables();
  EscapeButton = kLeaveExplorer;
  DrawControlPanel(PanelLabels);

  n = 2;
  CloudL = 1;
  CloudM = 0;
  // The pointer stays in the band of the panel's buttons while the explorer runs.
  MouseSetPosition(320, 440);
  MouseSetVerticalRange(400, 480);
  UpdateCloudPanel(n);
  DrawCloudState(n);

  int16_t result = 0;
  do {
    result = PollControlPanel();
    ActOnPanelResult(n, result);
  } while (result != kLeaveExplorer);

  MouseSetVerticalRange(0, 480);
  EscapeButton = kEscapeSlot;
  n = kLeaveIntro;  // ends the intro page's loop too
}

void RunElectronCloudsLesson(int16_t& choice) {
  ScreenName = screens::kCloudsIntro.id;
  ClearScreen();
  SetEscapeAheadBar();
  DrawStyledText("ELECTRON  CLOUDS  IN  HYDROGEN", 20, 25, TitleTextStyle);
  int y = 85;
  for (const char* line : kIntroLines) {
    DrawStyledText(line, 10, y, BodyTextStyle);
    y += 29;
  }
  choice = 0;
  do {
    choice = PollNavigationBar();
    if (choice == kAheadSlot) RunCloudExplorer(choice);
  } while (choice != kLeaveIntro);
}
