// SPDX-License-Identifier: GPL-2.0-or-later
// The template lesson (tests/template/) walked as a user walks it: its pages
// in order, the physics value the second shows, Back, and Esc leaving with the
// choice variable holding Escape. A lesson made from the template starts with
// this test.
#include <string>

#include "platform/key_codes.h"
#include "tests/template/template_lesson.h"
#include "tests/unit/test_catalogue_driver.h"
#include "toolkit/screen_state.h"

namespace {

constexpr int kEnter = keys::kEnter, kEsc = keys::kEsc;

class TemplateLesson : public ScriptedTest {
 protected:
  std::function<void()> On(const char* screen) {
    return [screen] { EXPECT_EQ(ScreenName, screen); };
  }
  double Value(const char* name) const {
    for (const ScreenValue& v : ScreenValues) {
      if (v.name == name && ScreenValuesOwner == ScreenName) return v.number;
    }
    return -1;
  }
  int16_t choice = -1;  // the opening menu's choice variable
};

TEST_F(TemplateLesson, AheadShowsTheSunsPeakBackReturnsEscLeaves) {
  Then(kEnter, On("template-intro"));  // "Ahead" is highlighted
  Then(kLeft, [this] {
    EXPECT_EQ(ScreenName, "template-peak");
    EXPECT_EQ(Value("kelvin"), 5772);
    EXPECT_NEAR(Value("peak_nm"), 502.0, 0.5);  // Wien's law: the Sun peaks near 502 nm
  });
  Then(kEnter, On("template-peak"));  // Escape -> Back, pressed
  Then(kEsc, On("template-intro"));
  ASSERT_NO_THROW(RunTemplateLesson(choice));
  EXPECT_EQ(backend.next, backend.steps.size());
  EXPECT_EQ(choice, kEscapeSlot);
}

}  // namespace
