// SPDX-License-Identifier: GPL-2.0-or-later
// The screens the soak and the input fuzzer know, their idle-point invariants
// and click targets. Relies on the screen name and values, the toolkit's
// tables, the topic pages' starts, the quizzes and the lessons' state.
#include "tools/soak/screen_checks.h"

#include <algorithm>
#include <cmath>

#include "lessons/electron_clouds.h"
#include "lessons/wiens_law.h"
#include "platform/graph.h"
#include "platform/image_memory.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "shell/choices.h"
#include "shell/topic_page.h"
#include "shell/topics/quiz.h"
#include "toolkit/menu.h"
#include "toolkit/navbar.h"
#include "toolkit/panel.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"
#include "toolkit/session.h"

namespace soak {
namespace {

// The quizzes the QUIZ pages open, by id.
const Quiz* QuizById(std::string_view id) {
  // A quiz missing from this list is unknown to every check below: QuizShown returns nullptr for
  // it, QuizViolation reports its id and LiveTargets offers no click on it.
  for (const Quiz* quiz : {&PhotoelectricQuiz(), &ComptonQuiz()}) {
    if (quiz->id == id) return quiz;
  }
  return nullptr;
}

// The value list carries the id of the screen that filled it. While that differs from ScreenName
// the values belong to another screen, so each name counts as unset instead of giving a stale
// number. The pointer returned points into ScreenValues and must not be kept across a change of
// that list.
const ScreenValue* FindValue(std::string_view name) {
  if (ScreenValuesOwner != ScreenName) return nullptr;
  for (const ScreenValue& v : ScreenValues) {
    if (v.name == name) return &v;
  }
  return nullptr;
}

// Rect is filled by position as top, bottom, left, right, so its field order and this line have to
// change together.
void Add(std::vector<Rect>& rects, const MenuRect& r) {
  rects.push_back({r.Top, r.Bottom, r.Left, r.Right});
}

// A shown button whose frame is not on screen: the middle of its top edge is
// drawn in every look (normal, highlighted, pressed).
int UndrawnButton(const std::array<MenuRect, 9>& rects, const PanelFlagTable& shown, int count) {
  // Slots count from 1, which leaves 0 free to mean that no button is at fault. With nine entries
  // in the table, count may be 8 at most.
  for (int k = 1; k <= count; ++k) {
    const MenuRect& r = rects[k];
    if (shown[k] != 0 && GetPixel((r.Left + r.Right) / 2, r.Top) == GetBkColor()) return k;
  }
  return 0;
}

std::string PanelViolation() {
  // The range is tested before the table is indexed, so a slot such as 0 or 9 is reported without
  // reading PanelEnabled.
  if (EscapeButton < 1 || EscapeButton > 8 || PanelEnabled[EscapeButton] == 0) {
    return "Esc presses panel slot " + std::to_string(EscapeButton) + ", which is not shown";
  }
  if (PanelSelected < 1 || PanelSelected > 8 || PanelEnabled[PanelSelected] == 0) {
    return "the panel's selection is on slot " + std::to_string(PanelSelected) +
           ", which is not shown";
  }
  if (const int k = UndrawnButton(PanelRects, PanelEnabled, 8)) {
    return "panel button " + std::to_string(k) + " is shown but not drawn";
  }
  return "";
}

// The checks build on each other: the quiz must be known before its bank is measured, and asked
// must lie within the bank before it is used as an index. A number the screen has not set reads as
// -1, which fails the range checks, so a missing value is reported too.
std::string QuizViolation() {
  const Quiz* quiz = QuizShown();
  if (quiz == nullptr) return "quiz '" + ScreenText("quiz") + "' unknown to the soak";
  const int count = static_cast<int>(ScreenNumber("questions"));
  const int asked = static_cast<int>(ScreenNumber("asked"));
  if (count != kQuizQuestionsPerTry || asked < 1 ||
      asked > static_cast<int>(quiz->questions.size())) {
    return "quiz of " + std::to_string(count) + " questions asking number " +
           std::to_string(asked) + " of its bank";
  }
  const int question = static_cast<int>(ScreenNumber("question"));
  const int score = static_cast<int>(ScreenNumber("score"));
  const std::string phase = ScreenText("phase");
  // The score may equal the question number, because the current question may already have been
  // answered correctly: at question 3 a score of 3 passes and 4 is reported.
  if (question < 1 || question > count || score < 0 || score > question) {
    return "quiz at question " + std::to_string(question) + " of " + std::to_string(count) +
           " with score " + std::to_string(score);
  }
  if (phase != "question" && phase != "answered" && phase != "score") {
    return "quiz phase '" + phase + "'";
  }
  // The asked number counts from 1 and the bank from 0, so number 1 is questions[0].
  const int choices = static_cast<int>(quiz->questions[asked - 1].choices.size());
  if (ScreenNumber("choices") != choices) return "quiz offering a wrong number of choices";
  const int selected = static_cast<int>(ScreenNumber("selected"));
  // The selection is not checked in the score phase.
  if (phase != "score" && (selected < 1 || selected > choices)) {
    return "quiz selection " + std::to_string(selected) + " of " + std::to_string(choices);
  }
  return "";
}

}  // namespace

std::optional<Surface> SurfaceOf(std::string_view screen) {
  const ScreenInfo* known = FindScreen(screen);
  if (known == nullptr) return std::nullopt;
  return known->input;
}

// Topic::Count means no topic and must be turned away before the table lookup. The title
// comparison then rejects a TopicShown that does not belong to the page on screen.
const TopicPage* PageShown() {
  if (ScreenName != screens::kTopic.id || TopicShown == Topic::Count) return nullptr;
  const TopicPage& page = TopicPageFor(TopicShown);
  return page.title == PageTitle ? &page : nullptr;
}

// Pages are told apart by address, so the argument must be the table's own entry: a copy would
// match its original's title and be numbered even when that title is unique. The id counts from 0,
// so id 4 is shown as page 5.
std::string PageName(const TopicPage& page) {
  for (int t = 0; t < kTopicCount; ++t) {
    const TopicPage& other = TopicPageFor(static_cast<Topic>(t));
    if (&other != &page && other.title == page.title) {
      return std::string(page.title) + " (page " + std::to_string(static_cast<int>(page.id) + 1) +
             ")";
    }
  }
  return std::string(page.title);
}

const Quiz* QuizShown() {
  return ScreenName == screens::kQuiz.id ? QuizById(ScreenText("quiz")) : nullptr;
}

std::string ScreenText(std::string_view name) {
  const ScreenValue* v = FindValue(name);
  return v != nullptr && v->is_text ? v->text : "";
}

// A text value under this name also gives -1, so a caller can only detect an unset value where -1
// is out of range.
double ScreenNumber(std::string_view name) {
  const ScreenValue* v = FindValue(name);
  return v != nullptr && !v->is_text ? v->number : -1;
}

std::string IdleViolation() {
  const std::optional<Surface> surface = SurfaceOf(ScreenName);
  // This comes first because the later checks read the surface without testing it again.
  if (!surface) {
    return "screen id '" + ScreenName + "' unknown to the soak: not in toolkit/screens.h";
  }
  const platform::MouseState& mouse = platform::Mouse();
  // The title screen and the help boxes wait inside a save and restore of
  // the drawing state, which hides the cursor once.
  int expected = *surface == Surface::Title || *surface == Surface::Help ? -1 : 0;
  // The alpha particle game is played inside its page's drawing bracket,
  // with its own cross as the pointer, before the page waits as usual.
  bool game = ScreenName == screens::kTopic.id && PageTitle == "ALPHA PARTICLE GAME";
  // Without a mouse the counter is not checked. During the game both 0 and -1 pass, since the page
  // also waits as usual afterwards.
  if (MousePresent && mouse.hide_counter != expected && !(game && mouse.hide_counter == -1)) {
    return "mouse hide counter " + std::to_string(mouse.hide_counter) + " at an idle point";
  }
  if (*surface == Surface::Page && PageShown() == nullptr) {
    return "topic page '" + PageTitle + "' is not in the page table";
  }
  if (ScreenName == screens::kCloudsExplorer.id) {
    int n = HydrogenAtomsChoice, l = CloudL, m = CloudM;
    // With n = 2, l may be 0 or 1, and with l = 1, m may be -1, 0 or 1; l = 2 is reported.
    if (n < 1 || n > 3 || l < 0 || l > n - 1 || m < -l || m > l) {
      return "illegal quantum numbers n=" + std::to_string(n) + " l=" + std::to_string(l) +
             " m=" + std::to_string(m);
    }
  }
  if (ScreenName == screens::kWienExplorer.id &&
      (WienTemperature < 2200 || WienTemperature > 3000)) {
    return "temperature " + std::to_string(WienTemperature) + " K out of 2200..3000";
  }
  if (*surface == Surface::Panel) {
    if (std::string v = PanelViolation(); !v.empty()) return v;
  }
  // EscapeButton is shared by bars and panels: a panel may put Esc on any shown slot, a bar only
  // on this one.
  if (*surface == Surface::Bar && EscapeButton != kEscapeSlot) {
    return "Esc presses bar slot " + std::to_string(EscapeButton) + ", not " +
           std::to_string(kEscapeSlot);
  }
  // A setting or readout an explorer or game computed is a number, or NaN
  // for none (the dumps' null); an infinity is a division gone wrong.
  if (ScreenValuesOwner == ScreenName) {
    for (const ScreenValue& v : ScreenValues) {
      if (!v.is_text && std::isinf(v.number)) return "screen value " + v.name + " is infinite";
    }
  }
  if (*surface == Surface::Quiz) {
    if (std::string v = QuizViolation(); !v.empty()) return v;
  }
  if (*surface != Surface::Help && *surface != Surface::Title &&
      platform::ImageMemoryInUse() != 0) {
    return std::to_string(platform::ImageMemoryInUse()) +
           " bytes of image memory held outside a help box";
  }
  return "";
}

// An empty list is a normal result, for an unknown screen or one with nothing to click, so callers
// must handle it.
std::vector<Rect> LiveTargets() {
  std::vector<Rect> rects;
  const std::optional<Surface> surface = SurfaceOf(ScreenName);
  if (!surface) return rects;
  switch (*surface) {
    case Surface::Menu:
      for (int k = 1; k <= MenuCount && k <= 10; ++k) Add(rects, MenuItemRects[k]);
      break;
    case Surface::Bar:
      for (int k = 1; k <= 6; ++k) {
        if (ButtonEnabled[k] != 0) Add(rects, ButtonRects[k]);
      }
      break;
    case Surface::Panel:
      for (int k = 1; k <= 8; ++k) {
        if (PanelEnabled[k] != 0) Add(rects, PanelRects[k]);
      }
      break;
    case Surface::Quiz:
      if (QuizShown() != nullptr) {
        // An unset count of -1 becomes 0 and gives no choice boxes.
        const int count = std::clamp(static_cast<int>(ScreenNumber("choices")), 0, 4);
        const bool graph = ScreenNumber("graph") != 0;
        for (int k = 1; k <= count; ++k) Add(rects, QuizChoiceBox(k, graph));
        // The score's retry line, set where the quiz's start line is.
        PageStart retry = QuizStart(nullptr);
        // Only the local copy changes, and before StartTarget is asked, so the target is that of
        // the retry line.
        retry.line.text = kQuizRetryHint;
        Add(rects, StartTarget(retry));
      }
      break;
    case Surface::Page:
      if (const TopicPage* page = PageShown(); page != nullptr && page->start.action != nullptr) {
        Add(rects, StartTarget(page->start));
      }
      break;
    default:
      break;
  }
  return rects;
}

}  // namespace soak
