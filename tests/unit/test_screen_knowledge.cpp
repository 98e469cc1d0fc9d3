// SPDX-License-Identifier: GPL-2.0-or-later
// The soak's and the input fuzzer's knowledge of the screens
// (tools/soak/screen_checks.h) against the program's own tables: every screen
// a topic page's start opens is known and passes the screen checks when it
// first waits, and a screen id the soak does not know is a violation.
#include <set>
#include <string>

#include "platform/key_codes.h"
#include "platform/keyboard_feed.h"
#include "shell/topic_page.h"
#include "test_toolkit_fixture.h"
#include "toolkit/panel.h"
#include "tools/soak/screen_checks.h"

namespace {

using toolkit_test::ToolkitTest;

class ScreenKnowledgeTest : public ToolkitTest {
 protected:
  void TearDown() override {
    ClearScreenValues();
    EscapeButton = 5;
    ScreenName = "title";
    ToolkitTest::TearDown();
  }
};

// A new explorer or quiz is one entry in a page's description; it is started
// here, so that the soak cannot miss it: its screen id must be in the soak's
// table and its first wait must pass the checks (an explorer's panel drawn,
// Esc and the selection on shown buttons, a quiz's values in range).
TEST_F(ScreenKnowledgeTest, EveryScreenAPageStartsIsKnownAndPassesTheChecks) {
  std::set<std::string> opened;
  for (int t = 0; t < kTopicCount; ++t) {
    const TopicPage& page = TopicPageFor(static_cast<Topic>(t));
    if (page.start.action == nullptr || page.start.on != StartsOn::OwnScreen) continue;
    std::string screen, violation;
    std::vector<soak::Rect> targets;
    backend.idle_points = 0;
    backend.on_idle = [&](int n) {
      if (n == 1) {
        screen = ScreenName;
        violation = soak::IdleViolation();
        targets = soak::LiveTargets();
      }
      if (n < 50) platform::PushKey(keys::kEsc);  // leaves an explorer or a quiz
    };
    int16_t choice = 0;
    page.start.action(choice);
    EXPECT_TRUE(soak::SurfaceOf(screen).has_value())
        << page.title << " opens '" << screen << "', unknown to tools/soak/screen_checks.cpp";
    EXPECT_EQ(violation, "") << page.title << " on " << screen;
    EXPECT_FALSE(targets.empty()) << screen << " offers nothing to click";
    opened.insert(screen);
  }
  // The six explorers and the quiz screen.
  EXPECT_EQ(opened.size(), 7u);
}

TEST_F(ScreenKnowledgeTest, AScreenTheSoakDoesNotKnowIsAViolation) {
  ScreenName = "new-explorer";
  EXPECT_NE(soak::IdleViolation().find("'new-explorer' unknown to the soak"), std::string::npos);
  ScreenName = "topic";
  PageTitle = "NO SUCH PAGE";
  EXPECT_NE(soak::IdleViolation().find("not in the page table"), std::string::npos);
}

// The soak names what it reached by page: two pages of one title (the quizzes)
// are told apart.
TEST_F(ScreenKnowledgeTest, EachPageHasANameOfItsOwn) {
  std::set<std::string> names;
  for (int t = 0; t < kTopicCount; ++t) {
    const std::string name = soak::PageName(TopicPageFor(static_cast<Topic>(t)));
    EXPECT_TRUE(names.insert(name).second) << name;
  }
}

}  // namespace
