// SPDX-License-Identifier: GPL-2.0-or-later
// The quiz screen: the draw of a try, one question at a time with its choices
// in framed boxes (and its graph beside them), the verdict and its whys once
// a choice is made, the help box, and the score at the end. Relies on the row
// markup of the topic pages (DrawMarkup), the session's helpers, sounds and
// pointer, the about box and the shared selection steps.
#include "shell/topics/quiz.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "platform/graph.h"
#include "platform/key_codes.h"
#include "platform/mouse_driver.h"
#include "platform/random.h"
#include "toolkit/about_box.h"
#include "toolkit/drawing_kit.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"
#include "toolkit/selection.h"
#include "toolkit/session.h"

// RunQuiz draws the title and repeats QuizScreen::Play until the user declines another try. Play
// asks each question in turn and then shows the score; leaving with Esc during a question skips
// the score. The drawing methods read the selection and the choice from the members, so these must
// be set before anything is redrawn. Publish copies the same state to the named screen values
// after each change. The functions at the end supply the page that leads into a quiz.
const char kQuizStartHint[] = "Press Enter or click here to start the quiz. Any other key returns.";
const char kQuizRetryHint[] = "Press R or click here to try again. Any other key returns.";

namespace {

using drawing_kit::kBlue;
using drawing_kit::kGreen;
using drawing_kit::kInk;
using drawing_kit::kRed;

constexpr int kBoxLeft = 30, kBoxRight = 610;
constexpr int kFirstBoxTop = 132, kBoxHeight = 34, kBoxPitch = 44;
constexpr int kHeaderY = 66, kQuestionY = 100, kVerdictY = 326;
constexpr int kSelectedFill = 11, kRightFill = 10, kWrongFill = 12;

constexpr char kNextHint[] = "Press a key or click for the next question.  F1 help.  Esc returns.";
constexpr char kLastHint[] = "Press a key or click for the score.  F1 help.  Esc returns.";

constexpr std::string_view kHelpShows[] = {
    "Five questions drawn at random from the page's list, a new",
    "draw and a new order of the answers at every try.",
};
constexpr std::string_view kHelpTries[] = {
    "Read the question, and the graph beside it where there is one;",
    "choose the answer you think right: each answer says why.",
};
constexpr std::string_view kHelpKeys[] = {
    "1 to 4, or a click on an answer - choose it.",
    "Up, Down, PgUp, PgDn - select;  Enter, Space - choose the selected.",
    "After an answer, any key or a click - the next question.",
    "On the score, R or a click on its line - try again.",
    "Esc - leave the quiz for the menu, at any question.",
    "CTRL+S - sound on / off.",
};
constexpr AboutText kHelp = {"HOW THE QUIZ WORKS", kHelpShows, kHelpTries, kHelpKeys};

enum class Phase { Question, Answered, Score };

using Input = KeyOrClick;

// The next key or click of a screen that starts waiting here: a button held
// from the screen before does not count, and a click is over once answered.
// F1 shows the help box first, and waits again.
Input NextInput() {
  for (;;) {
    platform::MouseScreenStarts();
    const Input in = NextKeyOrClick();
    if (in.click) WaitForButtonsUp();
    if (!in.click && in.extended && in.code == keys::kF1) {
      ShowAboutBox(kHelp, {}, nullptr);
      continue;
    }
    return in;
  }
}

bool StrictlyInsideBox(const MenuRect& r, const Input& in) {
  return in.click && StrictlyInside(r, in.x, in.y);
}

// The hint row's own box, as a page's start line has it, so that a click on
// the line counts.
MenuRect HintBox(const char* text) {
  // This PageStart only serves to obtain the box, so its action is null. Its text position must
  // match the one DrawHint and QuizStart use.
  return StartTarget(PageStart{nullptr, StartsOn::OwnScreen, {text, -1, kHintY, kBlue}, {}});
}

void DrawHint(std::string_view text) {
  ClearArea(0, kHintY - 10, GetMaxX(), kHintY + 10);
  TextStyle style = SmallTextStyle;
  style.Color = kBlue;
  // TextWidth measures in the current text style, so the style is set before the line is centred.
  SetTextStyle(style.Font, HorizDir, style.CharSize);
  DrawStyledText(text, (GetMaxX() - TextWidth(text)) / 2, kHintY, style);
}

class QuizScreen {
 public:
  explicit QuizScreen(const Quiz& quiz) : quiz_(quiz) {}

  // One pass through a new draw of questions; true when the user asks to try again.
  bool Play() {
    items_ = DrawQuizTry(quiz_, Random);
    score_ = 0;
    results_.assign(items_.size(), false);
    for (question_ = 0; question_ < Count(); ++question_) {
      if (!Ask()) return false;
    }
    return ShowScore();
  }

 private:
  int Count() const { return static_cast<int>(items_.size()); }
  const QuizItem& Item() const { return items_[question_]; }
  const QuizQuestion& Current() const { return quiz_.questions[Item().question]; }
  const QuizChoice& Shown(int k) const { return Current().choices[Item().order[k - 1]]; }
  bool Graph() const { return Current().graph != nullptr; }

  void Publish(Phase phase) {
    SetScreenValue("quiz", quiz_.id);
    SetScreenValue("question", question_ + 1);
    SetScreenValue("questions", Count());
    SetScreenValue("asked", Item().question + 1);
    SetScreenValue("choices", Item().count);
    SetScreenValue("right", Item().right);
    SetScreenValue("graph", Graph() ? 1 : 0);
    std::string order;  // the bank's choice at each position, 1 the right one
    for (int k = 0; k < Item().count; ++k) {
      // Appended piece by piece: GCC 12 at -O3 takes a literal joined onto the
      // front of a string for an overlapping copy (a false -Wrestrict).
      if (k > 0) order += ' ';
      order += std::to_string(Item().order[k] + 1);
    }
    SetScreenValue("order", order);
    SetScreenValue("score", score_);
    SetScreenValue("phase", phase == Phase::Question   ? "question"
                            : phase == Phase::Answered ? "answered"
                                                       : "score");
    SetScreenValue("selected", selected_);
    SetScreenValue("chosen", chosen_);
    SetScreenValue("answer", chosen_ == 0 ? "none" : chosen_ == Item().right ? "right" : "wrong");
  }

  // The area starts below the title and stops at 455, one pixel above the band DrawHint clears.
  void ClearContent() { ClearArea(0, 45, GetMaxX(), kHintY - 11); }

  void DrawHeader() {
    ClearArea(0, kHeaderY - 10, GetMaxX(), kHeaderY + 10);
    TextStyle style = SmallBoldTextStyle;
    style.Color = kBlue;
    DrawStyledText("Question " + std::to_string(question_ + 1) + " of " + std::to_string(Count()),
                   kBoxLeft, kHeaderY, style);
    const std::string right = "Right so far: " + std::to_string(score_);
    SetTextStyle(style.Font, HorizDir, style.CharSize);
    DrawStyledText(right, kBoxRight - TextWidth(right), kHeaderY, style);
  }

  // A choice's box in its look: plain, selected, or marked right or wrong.
  void DrawChoice(int k) {
    const MenuRect r = QuizChoiceBox(k, Graph());
    int fill = 0, frame = kBlue, thickness = NormWidth;
    if (chosen_ != 0 && k == Item().right) {
      fill = kRightFill, frame = kGreen, thickness = ThickWidth;
    } else if (chosen_ == k) {
      fill = kWrongFill, frame = kRed, thickness = ThickWidth;
    } else if (chosen_ == 0 && k == selected_) {
      fill = kSelectedFill, thickness = ThickWidth;
    }
    MouseHide();
    SetFillStyle(SolidFill, 0);
    Bar(r.Left - 2, r.Top - 2, r.Right + 2, r.Bottom + 2);
    SetFillStyle(SolidFill, fill);
    Bar(r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2);
    SetColor(frame);
    SetLineStyle(SolidLn, 0, thickness);
    DrawRoundedFrame(r.Left, r.Top, r.Right, r.Bottom);
    SetLineStyle(SolidLn, 0, NormWidth);
    const int y = (r.Top + r.Bottom) / 2;
    DrawMarkup(std::to_string(k) + ".", RowKind::Bold, r.Left + 12, y, kInk);
    DrawMarkup(Shown(k).text, RowKind::Text, r.Left + 40, y, kInk);
    MouseShow();
  }

  void DrawQuestion() {
    ClearContent();
    DrawHeader();
    MouseHide();
    DrawMarkup(Current().text, RowKind::Bold, kBoxLeft - 10, kQuestionY, kInk);
    if (Graph()) {
      SaveGraphState();
      Current().graph();
      RestoreGraphState();
    }
    MouseShow();
    for (int k = 1; k <= Item().count; ++k) DrawChoice(k);
    DrawHint("Choose: 1 to " + std::to_string(Item().count) +
             ", arrows and Enter, or a click.  F1 help.  Esc returns.");
  }

  // Right or wrong, why the choice made is right or what it mistakes, and
  // after a wrong one why the right one is right.
  void DrawVerdict() {
    const bool right = chosen_ == Item().right;
    const std::string verdict =
        right ? "Right." : "Wrong: the answer is " + std::to_string(Item().right) + ".";
    MouseHide();
    DrawMarkup(verdict, RowKind::Bold, kBoxLeft, kVerdictY, right ? kGreen : kRed);
    DrawMarkup(Shown(chosen_).why, RowKind::Text, kBoxLeft, kQuizWhyY, kInk);
    if (!right) DrawMarkup(Shown(Item().right).why, RowKind::Text, kBoxLeft, kQuizRightWhyY, kInk);
    MouseShow();
    DrawHint(question_ + 1 < Count() ? kNextHint : kLastHint);
  }

  // StepEntry asks this about entries; no choice is ever skipped.
  static bool Selectable(int) { return true; }

  // The choice an input makes, 0 when it makes none; moves the selection on
  // the arrow and page keys.
  int ChoiceOf(const Input& in) {
    const int count = Item().count;
    if (in.click) {
      for (int k = 1; k <= count; ++k) {
        if (StrictlyInsideBox(QuizChoiceBox(k, Graph()), in)) return k;
      }
      return 0;
    }
    if (!in.extended) {
      if (in.code >= '1' && in.code < '1' + count) return in.code - '0';
      if (in.code == keys::kEnter || in.code == keys::kSpace) return selected_;
      if (in.code == keys::kCtrlS) SoundOn = !SoundOn;
      return 0;
    }
    int to = 0;
    if (in.code == keys::kUp || in.code == keys::kLeft)
      to = StepEntry(selected_, -1, count, Selectable);
    if (in.code == keys::kDown || in.code == keys::kRight)
      to = StepEntry(selected_, +1, count, Selectable);
    if (in.code == keys::kPgUp) to = 1;
    if (in.code == keys::kPgDn) to = count;
    if (to != 0 && to != selected_) {
      const int was = selected_;
      selected_ = to;
      DrawChoice(was);
      DrawChoice(selected_);
      SoundPress();
      Publish(Phase::Question);
    }
    return 0;
  }

  // One question: false when the user leaves the quiz.
  bool Ask() {
    selected_ = 1;
    chosen_ = 0;
    DrawQuestion();
    Publish(Phase::Question);
    for (;;) {
      const Input in = NextInput();
      if (in.IsKey(keys::kEsc)) return false;
      const int k = ChoiceOf(in);
      if (k == 0) continue;
      chosen_ = k;
      selected_ = k;
      const bool right = k == Item().right;
      results_[question_] = right;
      if (right) ++score_;
      for (int c = 1; c <= Item().count; ++c) DrawChoice(c);
      DrawHeader();
      DrawVerdict();
      if (right) {
        SoundPress();
      } else {
        SoundRefuse();
      }
      Publish(Phase::Answered);
      break;
    }
    Input in = NextInput();
    while (in.IsKey(keys::kCtrlS)) {
      SoundOn = !SoundOn;
      in = NextInput();
    }
    return !in.IsKey(keys::kEsc);
  }

  // The score and each question's result; true for another try.
  bool ShowScore() {
    // After the loop question_ is one past the end; stepping back makes Publish report the last
    // question's number.
    question_ = Count() - 1;
    ClearContent();
    MouseHide();
    const std::string score = "You answered " + std::to_string(score_) + " of " +
                              std::to_string(Count()) + " questions right.";
    DrawMarkup(score, RowKind::Bold, kBoxLeft, 90, kInk);
    // Doubling the score avoids a rounded half: 3 of 5 gives 6 >= 5 and the middle remark, 2 of 5
    // gives 4 and the last.
    const char* remark = score_ == Count()       ? "All right: well done."
                         : 2 * score_ >= Count() ? "Look again at the ones you missed."
                                                 : "Read the pages again, then try once more.";
    DrawMarkup(remark, RowKind::Text, kBoxLeft, 118, kInk);
    // Rows are 28 pixels apart, so a tenth question lands at 418, still above the hint's band.
    int y = 166;
    for (int q = 0; q < Count(); ++q, y += 28) {
      const bool right = results_[q];
      DrawMarkup("Question " + std::to_string(q + 1), RowKind::Text, kBoxLeft + 40, y, kInk);
      DrawMarkup(right ? "right" : "wrong", RowKind::Bold, kBoxLeft + 200, y,
                 right ? kGreen : kRed);
    }
    MouseShow();
    DrawHint(kQuizRetryHint);
    // Clearing the choice makes the published answer "none" here, not the result of the last
    // question.
    chosen_ = 0;
    Publish(Phase::Score);
    const Input in = NextInput();
    return in.IsKey('r') || in.IsKey('R') || StrictlyInsideBox(HintBox(kQuizRetryHint), in);
  }

  const Quiz& quiz_;
  std::vector<QuizItem> items_;
  // Counts from 0; the screen and the published value add 1.
  int question_ = 0;
  int score_ = 0;
  int selected_ = 1;
  // Counts from 1 like selected_, with 0 for not answered yet.
  int chosen_ = 0;
  std::vector<bool> results_;
};

}  // namespace

MenuRect QuizChoiceBox(int k, bool beside_graph) {
  const int top = kFirstBoxTop + (k - 1) * kBoxPitch;
  const int right = beside_graph ? kQuizGraphLeft - 16 : kBoxRight;
  return {static_cast<int16_t>(top), static_cast<int16_t>(top + kBoxHeight),
          static_cast<int16_t>(kBoxLeft), static_cast<int16_t>(right)};
}

namespace {

// The positions 0..n-1 in a random order.
std::vector<int> Shuffled(int n, int (*random)(int)) {
  std::vector<int> order(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  for (int i = n - 1; i > 0; --i) std::swap(order[i], order[random(i + 1)]);
  return order;
}

}  // namespace

std::vector<QuizItem> DrawQuizTry(const Quiz& quiz, int (*random)(int)) {
  const int bank = static_cast<int>(quiz.questions.size());
  const std::vector<int> drawn = Shuffled(bank, random);
  std::array<int, 4> used{};  // how often each position holds the right answer so far
  std::vector<QuizItem> items;
  for (int i = 0; i < std::min(bank, kQuizQuestionsPerTry); ++i) {
    const QuizQuestion& q = quiz.questions[drawn[i]];
    const int count = static_cast<int>(q.choices.size());
    // The right answer at any of the positions that have not held it twice.
    std::vector<int> open;
    for (int p = 0; p < count; ++p) {
      if (used[p] < 2) open.push_back(p);
    }
    const int right = open[random(static_cast<int>(open.size()))];
    ++used[right];
    // The wrong choices fill the other positions in a random order.
    const std::vector<int> wrong = Shuffled(count - 1, random);
    QuizItem item{drawn[i], count, {0, 0, 0, 0}, right + 1};
    for (int k = 0, w = 0; k < count; ++k) item.order[k] = k == right ? 0 : 1 + wrong[w++];
    items.push_back(item);
  }
  return items;
}

void RunQuiz(const Quiz& quiz) {
  ScreenName = screens::kQuiz.id;
  ClearScreenValues();
  Randomize();  // once: each try after the first is a new draw
  ClearScreen();
  DrawStyledText(quiz.title, 20, 25, TitleTextStyle);
  QuizScreen screen(quiz);
  while (screen.Play()) {
  }
  ClearScreenValues();
  FlushKeyboard();
}

// The unused parameter gives these functions the type QuizStart takes.
void RunPhotoelectricQuiz(int16_t&) { RunQuiz(PhotoelectricQuiz()); }
void RunComptonQuiz(int16_t&) { RunQuiz(ComptonQuiz()); }

Quiz Listed(Quiz quiz) {
  quiz.listed.clear();
  for (const QuizQuestion& q : quiz.questions) {
    quiz.listed.push_back(std::to_string(quiz.listed.size() + 1) + ". " + std::string(q.text));
  }
  return quiz;
}

std::vector<TopicRow> QuizPageRows(const Quiz& quiz) {
  std::vector<TopicRow> rows = {
      {RowKind::Text, "Test yourself: each try asks five of these questions, drawn"},
      {RowKind::Text, "at random, with their three or four answers in a new order."},
      {RowKind::Gap, ""}};
  for (const std::string& text : quiz.listed) rows.push_back({RowKind::Bold, text});
  return rows;
}

// The hint sits at the same height as the quiz's own hints.
PageStart QuizStart(void (*quiz)(int16_t& choice)) {
  return {quiz, StartsOn::OwnScreen, {kQuizStartHint, -1, kHintY, kBlue}, {}};
}
