// SPDX-License-Identifier: GPL-2.0-or-later
// The soak's and the input fuzzer's knowledge of the screens
// (tools/soak/screen_checks.h, reading toolkit/screens.h) against the program's
// own tables: the screens the pages' starts open are those the screen table
// says, each passes the screen checks when it first waits, and a screen id the
// table does not have is a violation.
#include <set>
#include <string>

#include "platform/key_codes.h"
#include "platform/keyboard_feed.h"
#include "shell/topic_page.h"
#include "test_toolkit_fixture.h"
#include "toolkit/panel.h"
#include "toolkit/screens.h"
#include "tools/soak/screen_checks.h"

namespace {

using toolkit_test::ToolkitTest;

class ScreenKnowledgeTest : public ToolkitTest {
 protected:
  void TearDown() override {
    ClearScreenValues();
    EscapeButton = 5;
    ScreenName = screens::kTitle.id;
    ToolkitTest::TearDown();
  }
};

// A new explorer or quiz is one entry in a page's description; it is started
// here, so that the soak cannot miss it: its screen must be in the screen
// table, marked as a page's start, and its first wait must pass the checks (an
// explorer's panel drawn, Esc and the selection on shown buttons, a quiz's
// values in range).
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
        << page.title << " opens '" << screen << "', not in toolkit/screens.h";
    EXPECT_EQ(violation, "") << page.title << " on " << screen;
    EXPECT_FALSE(targets.empty()) << screen << " offers nothing to click";
    opened.insert(screen);
  }
  std::set<std::string> page_starts;
  for (const ScreenInfo& s : screens::kAll) {
    if (s.page_start) page_starts.insert(std::string(s.id));
  }
  EXPECT_EQ(opened, page_starts);
}

TEST_F(ScreenKnowledgeTest, AScreenTheSoakDoesNotKnowIsAViolation) {
  ScreenName = "new-explorer";
  EXPECT_NE(soak::IdleViolation().find("'new-explorer' unknown to the soak"), std::string::npos);
  ScreenName = screens::kTopic.id;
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
