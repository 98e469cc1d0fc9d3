// SPDX-License-Identifier: GPL-2.0-or-later
// The Wien's law lesson driven through its pages: the explorer's temperature
// steps with their clamps and limit sounds, and the page machine's paths,
// whose call depth must not grow however often the user goes back and forth.
#include <string>
#include <vector>

#include "lessons/wiens_law.h"
#include "platform/key_codes.h"
#include "tests/unit/test_catalogue_driver.h"
#include "toolkit/screen_state.h"

namespace {

constexpr int kEnter = keys::kEnter, kEsc = keys::kEsc;

class WienLesson : public ScriptedTest {
 protected:
  // Runs the lesson to its end; the script must be used up exactly.
  void RunLesson() {
    ASSERT_NO_THROW(WiensLawLesson(choice));
    EXPECT_EQ(backend.next, backend.steps.size());
  }
  std::function<void()> On(const char* screen) {
    return [screen] { EXPECT_EQ(ScreenName, screen); };
  }
  // Records the temperature shown and whether the limit sounded on the way.
  std::function<void()> Record() {
    return [this] {
      EXPECT_EQ(ScreenName, "wien-explorer");
      temperatures.push_back(WienTemperature);
      const auto& t = backend.tones_before;
      limits.push_back(t.size() >= 5 && std::vector<int>(t.end() - 5, t.end()) == kTickLimitTones);
    };
  }
  std::vector<int> temperatures;
  std::vector<bool> limits;
  int16_t choice = -1;  // the THERMAL RADIATION menu's choice variable
};

TEST_F(WienLesson, TemperatureStepsOnePercentAndClampsWithTheLimitSounds) {
  Then(kEnter, On("wien-intro"));                       // "Ahead"
  for (int i = 0; i < 16; ++i) Then(kEnter, Record());  // "Higher" is highlighted
  Then(kEsc, Record());
  Then(kLeft, On("wien-example"));  // Escape -> Back
  Then(kEnter);                     // "Back": the explorer again, at 2600 K
  Then(kEnter, [] {
    EXPECT_EQ(WienTemperature, 2600);
    EXPECT_EQ(SelectedButton, 4);  // came by "Back", so "Lower" is the one highlighted
    EXPECT_EQ(HighlightedButton, 4);
  });
  for (int i = 0; i < 17; ++i) Then(kEnter, Record());
  Then(kEsc, Record());
  Then(kEsc, On("wien-example"));
  RunLesson();

  const std::vector<int> want = {
      2600, 2626, 2652, 2679, 2706, 2733, 2760, 2788, 2816, 2844,
      2872, 2901, 2930, 2959, 2989, 3000, 3000,  // up, clamped twice
      2574, 2548, 2523, 2498, 2473, 2448, 2424, 2400, 2376, 2352,
      2328, 2305, 2282, 2259, 2236, 2214, 2200, 2200};  // down from 2600 after "Back", clamped
                                                        // twice
  EXPECT_EQ(temperatures, want);
  ASSERT_EQ(limits.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    const bool clamped = (i == 15 || i == 16 || i == 33 || i == 34);
    EXPECT_EQ(limits[i], clamped) << "step to " << want[i];
  }
}

TEST_F(WienLesson, EscapeOnTheIntroductionLeavesAtOnce) {
  Then(kEsc, On("wien-intro"));
  RunLesson();
  EXPECT_EQ(choice, 5);
}

TEST_F(WienLesson, QuitGoesToTheExampleAndEscapeThereLeaves) {
  Then(kEnter, On("wien-intro"));
  Then(kEsc, On("wien-explorer"));
  Then(kEsc, [] {
    EXPECT_EQ(ScreenName, "wien-example");
    EXPECT_EQ(SelectedButton, 5);
  });
  RunLesson();
}

// The address of a local variable in the idle point stands for the depth of
// the call stack below the page that polls.
TEST_F(WienLesson, GoingBackAndForthDoesNotDeepenTheStack) {
  std::vector<const void*> explorer_depth, example_depth;
  auto depth_on = [](const char* screen, std::vector<const void*>& depths) {
    return [screen, &depths] {
      EXPECT_EQ(ScreenName, screen);
      const volatile int here = 0;
      depths.push_back(const_cast<const int*>(&here));
    };
  };
  Then(kEnter, On("wien-intro"));
  for (int i = 0; i < 40; ++i) {
    Then(kEsc, depth_on("wien-explorer", explorer_depth));  // "Quit"
    Then(kLeft, depth_on("wien-example", example_depth));
    Then(kEnter);  // "Back"
  }
  Then(kEsc, On("wien-explorer"));
  Then(kEsc, On("wien-example"));  // leaves the lesson straight from the example
  RunLesson();
  ASSERT_EQ(explorer_depth.size(), 40u);
  for (const void* d : explorer_depth) EXPECT_EQ(d, explorer_depth.front());
  for (const void* d : example_depth) EXPECT_EQ(d, example_depth.front());
}

}  // namespace
