// SPDX-License-Identifier: GPL-2.0-or-later
// The meson structure page: a quark and an antiquark, three examples with Greek
// letters, raised charges and barred antiquarks, the gluon bond, and the running
// quark and gluon animation until "OK". Results go to the choice variable handed
// in by the QUARKS menu.
#include "lessons/meson.h"

#include "lessons/page_items.h"
#include "lessons/quark_animation.h"
#include "toolkit/navbar.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"
#include "toolkit/session.h"

namespace {

// Codes of the stroked fonts: pi and eta in the sans-serif font, a small ring
// (the raised zero) in the small font.
constexpr const char* kPi = "\xA7  ";
constexpr const char* kEta = "\x9E  ";
constexpr const char* kRaisedZero = "\xF8";

void DrawMesonPage() {
  DrawPageItems({
      TextAt("Meson Structure", 20, 25, TitleTextStyle),
      TextAt("A meson is made of one quark plus one antiquark.  Examples:", 10, 75, BodyTextStyle),
      TextAt(kRaisedZero, 123, 109, SmallBoldTextStyle),
      TextAt(kPi, 110, 110, FormulaTextStyle),
      ThinRuleAt(196, 208, 110),
      TextAt("    =  u u", 110, 112, BodyBoldTextStyle),
      TextAt("+", 120, 131, SmallBoldTextStyle),
      ThinRuleAt(196, 208, 135),
      TextAt("K   =  u s", 109, 137, BodyBoldTextStyle),
      ThinRuleAt(196, 209, 154),
      TextAt(kEta, 110, 158, FormulaTextStyle),
      TextAt("    =  d d", 110, 160, BodyBoldTextStyle),
      TextAt("The quarks are held together by bonds to a cloud of gluons,", 10, 192, BodyTextStyle),
      TextAt("which are constantly emitted and absorbed. Gluons have no", 10, 211, BodyTextStyle),
      TextAt("mass and no electric charge; here they only hold the 2 quarks", 10, 230,
             BodyTextStyle),
      TextAt("together. Quarks are over 1000 times smaller than the meson.", 10, 249,
             BodyTextStyle),
  });
}

}  // namespace

void ShowMesonStructure(int16_t& choice) {
  ScreenName = screens::kMeson.id;
  ClearScreen();
  SetOkBar();
  DrawMesonPage();
  choice = 0;
  // The pointer stays in the bar's row, below the animation.
  MouseSetPosition(79, 460);
  MouseSetVerticalRange(420, 479);
  do {
    choice = AnimateQuarksAndGluons();
  } while (choice != kOkSlot);
  MouseSetVerticalRange(0, 479);
}
