// SPDX-License-Identifier: GPL-2.0-or-later
// The Wien's law lesson: an introduction with three overlaid radiation curves,
// an explorer that raises and lowers the temperature between 2200 and 3000 K,
// and a worked example. The pages are states of one loop, so going back and
// forth between them never deepens the call stack. Relies on the navigation
// bar, the styled-text helpers and PlotThermalSpectrum.
#include "lessons/wiens_law.h"

#include <cstdio>
#include <string>

#include "lessons/thermal_plot.h"
#include "toolkit/navbar.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"
#include "toolkit/session.h"
#include "toolkit/start_values.h"

int16_t WienTemperature = 2600;
const StartValues kWienStart(WienTemperature);

namespace {

enum class WienPage { Intro, Explorer, Example, Leave };

// The explorer's own captions take the places of Back, Escape and Ahead.
enum : int16_t { kLowerSlot = kBackSlot, kQuitSlot = kEscapeSlot, kHigherSlot = kAheadSlot };
constexpr int16_t kColdest = 2200;
constexpr int16_t kHottest = 3000;
constexpr int16_t kStartTemperature = 2600;

// In the sans-serif font code 162 is a small lambda and 250 a dot on the baseline.
constexpr char kLambda[] = "\xA2";

// Polls the bar until a button answers; the answer is kept in the choice
// variable of the menu that opened the lesson, as every page of the lesson does.
int16_t PollUntilAnswer(int16_t& choice) {
  choice = 0;
  while (choice == 0) choice = PollNavigationBar();
  return choice;
}

// ---- Introduction -------------------------------------------------------

struct OverlaidCurve {
  int16_t temperature;
  int16_t curve_colour;
  const char* label;
  int16_t label_colour;
  int16_t label_y;
};

constexpr OverlaidCurve kIntroCurves[] = {
    {2500, 12, "T = 2500 K", 4, 269},
    {2800, 14, "T = 2800 K", 14, 254},
    {3000, 15, "T = 3000 K", 15, 239},
};

constexpr const char* kIntroUpperRows[] = {
    "Everything around us radiates thermal energy as",
    "electromagnetic waves. Very hot objects, like the Sun",
    "or a lamp filament, glow with visible light; cooler",
    "objects radiate at longer, infrared wavelengths.",
    "Wien's law tells which wavelength carries the most",
    "energy. The graph shows energy against wavelength.",
};
constexpr int kIntroUpperY[] = {74, 93, 112, 131, 150, 170};

constexpr const char* kIntroLowerRows[] = {
    "Two things to notice:",
    "1. The whole curve rises with the",
    "   temperature (Stefan's law).",
    "2. The peak moves left as T rises",
    "   and right as T falls. The moving",
    "peak is WIEN'S LAW:",
};
constexpr int kIntroLowerY[] = {218, 237, 256, 275, 294, 313};

void DrawIntroCurves() {
  for (const OverlaidCurve& curve : kIntroCurves) {
    SaveGraphState();
    PlotThermalSpectrum(409, 379, 179, 220, curve.temperature, SolidLn, NormWidth, 1,
                        curve.curve_colour);
    RestoreGraphState();
    // The style keeps the last colour, 15, which is also its start-up colour.
    SmallTextStyle.Color = curve.label_colour;
    DrawStyledText(curve.label, 552, curve.label_y, SmallTextStyle);
  }
}

void DrawIntroLaw() {
  DrawStyledText(kLambda, 32, 345, FormulaBoldTextStyle);
  DrawStyledText("      T  =  .002898 meters.Kelvins", 8, 346, BodyBoldTextStyle);
  DrawStyledText("p", 44, 349, SmallBoldTextStyle);

  DrawStyledText(kLambda, 90, 386, FormulaTextStyle);
  DrawStyledText("where      is the peak wavelength", 16, 388, BodyTextStyle);
  DrawStyledText("p", 101, 392, SmallTextStyle);
  DrawStyledText("       T  is the Kelvin temperature.", 20, 409, BodyTextStyle);
}

WienPage RunIntroPage(int16_t& choice) {
  ScreenName = screens::kWienIntro.id;
  ClearScreen();
  SetEscapeAheadBar();
  DrawStyledText("WIEN'S  LAW", 20, 26, TitleTextStyle);
  for (int i = 0; i < 6; ++i)
    DrawStyledText(kIntroUpperRows[i], 18, kIntroUpperY[i], BodyTextStyle);
  DrawIntroCurves();
  for (int i = 0; i < 6; ++i)
    DrawStyledText(kIntroLowerRows[i], 18, kIntroLowerY[i], BodyTextStyle);
  DrawIntroLaw();
  for (;;) {
    switch (PollUntilAnswer(choice)) {
      case kAheadSlot:
        return WienPage::Explorer;
      case kEscapeSlot:
        return WienPage::Leave;
      default:
        break;
    }
  }
}

// ---- Explorer -----------------------------------------------------------

// 2898000 / T nanometres, rounded to the nearest whole number (halves up).
int PeakWavelengthNm(int temperature) { return (2898000 + temperature / 2) / temperature; }

std::string RightAligned(int value, int width) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%*d", width, value);
  return buffer;
}

void DrawExplorerPlot() {
  SaveGraphState();
  PlotThermalSpectrum(200, 330, 200, 180, WienTemperature, SolidLn, NormWidth, 1, 15);
  RestoreGraphState();
  DrawStyledText("T = " + RightAligned(WienTemperature, 6) + " K ", 200, 370, BodyBoldTextStyle);
  DrawStyledText(std::string(kLambda) + "  =", 200, 390, FormulaBoldTextStyle);
  DrawStyledText("    " + RightAligned(PeakWavelengthNm(WienTemperature), 6) + " nm", 200, 390,
                 BodyBoldTextStyle);
  DrawStyledText("p", 210, 397, SmallBoldTextStyle);
}

// Both bounds are announced the same way, also when the temperature already
// sits on the bound, so a held button keeps sounding there.
void ClampTemperature() {
  if (WienTemperature > kHottest || WienTemperature < kColdest) {
    WienTemperature = WienTemperature > kHottest ? kHottest : kColdest;
    SoundTick();
    SoundLimit();
  }
}

// One percent up or down, rounded to the nearest kelvin (a half going up on
// the way up and down on the way down).
void StepTemperature(int16_t slot) {
  const int t = WienTemperature;
  WienTemperature =
      static_cast<int16_t>(slot == kHigherSlot ? (101 * t + 50) / 100 : (99 * t + 49) / 100);
  ClampTemperature();
}

void DrawExplorerBar() {
  for (int slot = 1; slot <= 6; ++slot) ButtonEnabled[slot] = ButtonRepeats[slot] = 0;
  ButtonLabels[kLowerSlot] = "Lower";
  ButtonLabels[kQuitSlot] = "Quit";
  ButtonLabels[kHigherSlot] = "Higher";
  ButtonEnabled[kLowerSlot] = ButtonEnabled[kQuitSlot] = ButtonEnabled[kHigherSlot] = 1;
  ButtonRepeats[kLowerSlot] = ButtonRepeats[kHigherSlot] = 1;
  EscapeButton = kQuitSlot;
  // SelectedButton is left alone: the slot that brought the user here stays highlighted.
  DrawNavigationBar(ButtonLabels, ButtonEnabled);
}

WienPage RunExplorerPage(int16_t& choice) {
  ScreenName = screens::kWienExplorer.id;
  WienTemperature = kStartTemperature;
  ClearScreen();
  DrawExplorerBar();
  DrawStyledText(std::string("WIEN'S  LAW:  ") + kLambda + "  T =  .002898 m\xFAK", 20, 26,
                 FormulaTextStyle);
  DrawStyledText("p", 165, 33, SmallTextStyle);
  DrawStyledText("Change the temperature and watch the energy curve move.", 15, 50, BodyTextStyle);
  DrawStyledText("Look closely for Wien's  Law as the peak shifts left and right.", 15, 70,
                 BodyTextStyle);
  DrawExplorerPlot();
  for (;;) {
    const int16_t answer = PollUntilAnswer(choice);
    if (answer == kQuitSlot) return WienPage::Example;
    if (answer == kLowerSlot || answer == kHigherSlot) {
      StepTemperature(answer);
      ClearArea(150, 90, 400, 410);
      DrawExplorerPlot();
    }
  }
}

// ---- Worked example -----------------------------------------------------

struct SolutionRow {
  const char* text;  // begins with a lambda, whose subscript p goes at x = 104
  int16_t x, y;
};

constexpr SolutionRow kSolution[] = {
    {"\xA2    T  = .002898 m.K", 92, 165},
    {"\xA2    *  2600  =  .002898", 91, 193},
    {"\xA2    =  0.0000011146  meters = 1114.6  nanometers.", 91, 216},
};

WienPage RunExamplePage(int16_t& choice) {
  ScreenName = screens::kWienExample.id;
  ClearScreen();
  SetBackEscapeBar();
  DrawStyledText("WIEN'S  LAW", 21, 24, TitleTextStyle);
  DrawStyledText(std::string(kLambda) + " ", 31, 64, FormulaBoldTextStyle);
  DrawStyledText("      T  =  .002898 meters*Kelvins", 12, 67, BodyBoldTextStyle);
  DrawStyledText("p", 44, 69, BodyBoldTextStyle);

  DrawStyledText("EXAMPLE:  A light bulb has a filament at T = 2600 K.", 19, 93, BodyTextStyle);
  DrawStyledText("What wavelength is most energy radiated at ?", 19, 109, BodyTextStyle);
  DrawStyledText("SOLUTION:", 19, 139, BodyTextStyle);
  for (const SolutionRow& row : kSolution) {
    DrawStyledText(row.text, row.x, row.y, FormulaBoldTextStyle);
    DrawStyledText("p", 104, row.y + 4, SmallBoldTextStyle);
  }

  DrawStyledText("Visible light is 400 to 700 nanometers. 1114.6 nm is infrared.", 20, 255,
                 BodyTextStyle);
  DrawStyledText("So a light bulb radiates most of its energy as heat, and only", 20, 312,
                 BodyTextStyle);
  DrawStyledText("2-3% of it as visible light. What a waste of electricity!", 20, 331,
                 BodyTextStyle);
  for (;;) {
    switch (PollUntilAnswer(choice)) {
      case kBackSlot:
        return WienPage::Explorer;
      case kEscapeSlot:
        return WienPage::Leave;
      default:
        break;
    }
  }
}

WienPage RunPage(WienPage page, int16_t& choice) {
  switch (page) {
    case WienPage::Intro:
      return RunIntroPage(choice);
    case WienPage::Explorer:
      return RunExplorerPage(choice);
    case WienPage::Example:
      return RunExamplePage(choice);
    case WienPage::Leave:
      break;
  }
  return WienPage::Leave;
}

// The lesson as a state machine: each page answers with the next one.
void RunWienPagesFrom(WienPage page, int16_t& choice) {
  while (page != WienPage::Leave) page = RunPage(page, choice);
}

}  // namespace

void WiensLawLesson(int16_t& choice) { WiensLawIntroPage(choice); }
void WiensLawIntroPage(int16_t& choice) { RunWienPagesFrom(WienPage::Intro, choice); }
void WiensLawExplorerPage(int16_t& choice) { RunWienPagesFrom(WienPage::Explorer, choice); }
void WiensLawExamplePage(int16_t& choice) { RunWienPagesFrom(WienPage::Example, choice); }
