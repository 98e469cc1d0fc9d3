// SPDX-License-Identifier: GPL-2.0-or-later
// The uranium fission lesson: the liquid drop page with the nucleus animation,
// the fission reaction, and the breeder reaction, paged with the navigation
// bar. Results are kept in the REACTORS menu's choice variable.
#include "lessons/fission.h"

#include "lessons/nucleus_animation.h"
#include "lessons/page_items.h"
#include "toolkit/navbar.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"
#include "toolkit/session.h"

namespace {

// ShowPage calls this before the lesson loop polls again, so the loop sees no bar result until
// AnimateFission has returned. Coming Back from page 2 draws the page anew and so plays the
// animation again.
void DrawLiquidDropPage() {
  DrawPageItems({
      TextAt("URANIUM FISSION - LIQUID DROP MODEL", 20, 25, TitleTextStyle),
      TextAt("A uranium 235 nucleus captures a SLOW neutron that hits it.", 10, 75, BodyTextStyle),
      TextAt("The nucleus then vibrates like a blob of jelly until it splits", 10, 94,
             BodyTextStyle),
      TextAt("into two large fragments plus several neutrons. The in-between", 10, 113,
             BodyTextStyle),
      // The exponent stands in the blanks after "10".
      TextAt("-12", 200, 128, SmallTextStyle),
      TextAt("phase lasts about 10   seconds.", 10, 132, BodyTextStyle),
  });
  // The text is drawn first, so it already stands while the nucleus moves. The save and restore
  // bracket the animation so that graphics settings it changes do not carry over to later drawing;
  // keep the two calls paired.
  SaveGraphState();
  AnimateFission();
  RestoreGraphState();
}

// Mass numbers are separate small items placed by pixel over blanks in the bold reaction line: 235
// at x 169 and 236 at x 247, both at y 117, belong to the two U's of the line at y 122. Rewording
// a reaction line shifts its symbols but not these numbers, so their x values must be adjusted
// with it.
void DrawFissionReactionPage() {
  DrawPageItems({
      TextAt("URANIUM FISSION", 20, 25, TitleTextStyle),
      TextAt("Neutron capture and fission can give many different pairs of", 10, 75, BodyTextStyle),
      TextAt("daughter nuclei. In general:", 10, 94, BodyTextStyle),
      TextAt("235", 169, 117, SmallBoldTextStyle),
      TextAt("236", 247, 117, SmallBoldTextStyle),
      TextAt("1", 62, 119, SmallBoldTextStyle),
      TextAt("n (slow) +   U ->    U  ->  X + Y + neutrons + energy", 70, 122, BodyBoldTextStyle),
      TextAt("A typical example is:", 10, 151, BodyTextStyle),
      TextAt("235", 169, 178, SmallBoldTextStyle),
      TextAt("236", 245, 178, SmallBoldTextStyle),
      TextAt("141", 325, 178, SmallBoldTextStyle),
      TextAt("92", 400, 178, SmallBoldTextStyle),
      TextAt("1", 490, 181, SmallBoldTextStyle),
      TextAt("1", 61, 182, SmallBoldTextStyle),
      TextAt("n (slow) +   U ->    U  ->   Ba +   Kr + 3  n + energy", 70, 184, BodyBoldTextStyle),
      ThickRuleAt(0, 639, 214),
      TextAt("The neutrons on the right side are fast: they carry kinetic", 10, 255, BodyTextStyle),
      TextAt("energy. They are slowed down later by collisions with the nuclei", 10, 274,
             BodyTextStyle),
      TextAt("of a light element: hydrogen (in water) or carbon (in graphite).", 10, 293,
             BodyTextStyle),
  });
}

// The list numbers "1. " and "2. " are bold items drawn at the same x and y as a body line that
// starts with four blanks, which leave room for them. Moving such a line means moving its number
// too, as with the mass numbers and the electron's minus signs.
void DrawBreederPage() {
  DrawPageItems({
      TextAt("BREEDER  REACTION", 20, 25, TitleTextStyle),
      TextAt("Fast neutrons can also be captured by U-238.", 10, 75, BodyTextStyle),
      TextAt("The U-239 decays to neptunium and then to plutonium:", 10, 95, BodyTextStyle),
      TextAt("1", 20, 116, SmallBoldTextStyle),
      TextAt("238", 63, 114, SmallBoldTextStyle),
      TextAt("239", 159, 116, SmallBoldTextStyle),
      TextAt("n +   U   ->    U  (half-life  23.5 minutes)", 30, 120, BodyBoldTextStyle),
      TextAt("239", 63, 136, SmallBoldTextStyle),
      TextAt("239", 160, 136, SmallBoldTextStyle),
      TextAt("-", 250, 137, SmallBoldTextStyle),
      TextAt("      U   ->    Np + e  + neutrino ( half-life 2.35 days)", 30, 140,
             BodyBoldTextStyle),
      TextAt("239", 63, 156, SmallBoldTextStyle),
      TextAt("239", 160, 156, SmallBoldTextStyle),
      TextAt("-", 250, 157, SmallBoldTextStyle),
      TextAt("      Np  ->    Pu + e  + neutrino ( half-life 24,400 years)", 30, 160,
             BodyBoldTextStyle),
      TextAt("The plutonium can be used as reactor fuel just like U-235, so", 10, 193,
             BodyTextStyle),
      TextAt("the normally useless U-238 (over 99 % of natural uranium)", 10, 212, BodyTextStyle),
      TextAt("becomes a valuable source of new fuel.", 10, 231, BodyTextStyle),
      TextAt("Breeder reactors are not used in the USA for two reasons:", 10, 260, BodyTextStyle),
      TextAt("    Taking the extra neutron out of the U-235 chain reaction", 10, 287,
             BodyTextStyle),
      TextAt("1. ", 10, 287, BodyBoldTextStyle),
      TextAt("makes the reactor harder to design and to control.", 50, 306, BodyTextStyle),
      TextAt("    The plutonium can easily be separated by chemical means", 10, 341, BodyTextStyle),
      TextAt("2. ", 10, 341, BodyBoldTextStyle),
      TextAt("and used in bombs. It is so valuable for bombs that in the", 50, 360, BodyTextStyle),
      TextAt("USA it is never used as a fuel.", 50, 379, BodyTextStyle),
  });
}

struct FissionPage {
  std::string_view screen_name;
  void (*set_bar)();
  void (*draw)();
};

// Entry 0 is a filler so that page numbers 1 to 3 index the table directly. Its function pointers
// are null, so ShowPage must not be given 0.
constexpr FissionPage kPages[4] = {
    {},
    {screens::kFission1.id, SetEscapeAheadBar, DrawLiquidDropPage},
    {screens::kFission2.id, SetBackEscapeAheadBar, DrawFissionReactionPage},
    {screens::kFission3.id, SetBackEscapeBar, DrawBreederPage},
};

// The clear has to come before the bar and the page's items, or it would wipe them.
void ShowPage(int page) {
  ScreenName = kPages[page].screen_name;
  ClearScreen();
  kPages[page].set_bar();
  kPages[page].draw();
}

// The page a result leads to; the same page when the result has no move here.
int NextPage(int page, int16_t result) {
  // The bounds keep the result within entries 1 to 3: Ahead on page 3 gives 3 again, and Back on
  // page 1 gives 1, not the filler entry.
  if (result == kAheadSlot && page < 3) return page + 1;
  if (result == kBackSlot && page > 1) return page - 1;
  return page;
}

}  // namespace

void RunFissionLesson(int16_t& choice) {
  int page = 1;
  // The loop draws only when the page changes, so the first page is shown here.
  ShowPage(page);
  while (true) {
    // The inner loop polls only while choice is 0. Without this reset, one Ahead on page 1 would
    // still be in choice after page 2 is drawn and would lead straight on to page 3.
    choice = 0;
    while (choice == 0) choice = PollNavigationBar();
    // choice is the caller's variable and still holds kEscapeSlot on return.
    if (choice == kEscapeSlot) return;
    int next = NextPage(page, choice);
    // A result without a move here leaves the screen alone; redrawing page 1 would replay its
    // animation.
    if (next != page) {
      page = next;
      ShowPage(page);
    }
  }
}
