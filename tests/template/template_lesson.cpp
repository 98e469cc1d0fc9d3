// SPDX-License-Identifier: GPL-2.0-or-later
// The template lesson's two pages. A real lesson names its screens in
// toolkit/screens.h; the template's own stay here, out of the program's table.
#include "tests/template/template_lesson.h"

#include <string>

#include "physics/quantum.h"
#include "toolkit/drawing_kit.h"
#include "toolkit/navbar.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"
#include "toolkit/session.h"

// The template's screens, as toolkit/screens.h would list them.
constexpr ScreenInfo kTemplateIntro{"template-intro", ScreenInput::Bar};
constexpr ScreenInfo kTemplatePeak{"template-peak", ScreenInput::Bar};

namespace {

constexpr double kSunKelvin = 5772;  // the Sun's surface, as the IAU gives it

void ShowIntro() {
  ScreenName = kTemplateIntro.id;
  ClearScreen();
  SetEscapeAheadBar();
  DrawStyledText("A TEMPLATE LESSON", 20, 25, TitleTextStyle);
  DrawStyledText("Ahead shows where the Sun's light is brightest.", 10, 90, BodyTextStyle);
}

void ShowPeak() {
  ScreenName = kTemplatePeak.id;
  ClearScreen();
  SetBackEscapeBar();
  const double peak_nm = quantum::WienPeakNm(kSunKelvin);
  DrawStyledText("THE SUN'S PEAK", 20, 25, TitleTextStyle);
  drawing_kit::Label(320, 200, "T = 5772 K:  peak at " + drawing_kit::Fixed(peak_nm, 0) + " nm",
                     drawing_kit::kInk, CenterText);
  SetScreenValue("kelvin", kSunKelvin);
  SetScreenValue("peak_nm", peak_nm);
}

}  // namespace

void RunTemplateLesson(int16_t& choice) {
  bool on_peak = false;
  ShowIntro();
  while (true) {
    choice = 0;
    while (choice == 0) choice = PollNavigationBar();
    if (choice == kEscapeSlot) return;
    const bool to_peak = choice == kAheadSlot ? true : choice == kBackSlot ? false : on_peak;
    if (to_peak != on_peak) {
      on_peak = to_peak;
      on_peak ? ShowPeak() : ShowIntro();
    }
  }
}
