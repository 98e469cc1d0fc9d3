// SPDX-License-Identifier: GPL-2.0-or-later
// The two quizzes: every question of the banks well formed and set within the
// quiz screen, known signs only, the numbers of the choices and their whys
// recomputed from the constants, and the draw of a try: every question drawn
// over many tries, the right answer at each position about equally often and
// at none more than twice in a try, and a retry that differs from the try
// before it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <set>
#include <string>

#include "physics/photoelectric.h"
#include "platform/random.h"
#include "shell/topics/quiz.h"
#include "tests/unit/null_backend.h"
#include "toolkit/session.h"

namespace {

constexpr double kHcEvNm = 1239.84198;  // CODATA 2018
constexpr double kPlanckEvS = 4.135667696e-15;
constexpr double kComptonPm = 2.42631024;  // h / m_e c, CODATA 2018

class QuizData : public NullBackendTest {
 protected:
  void SetUp() override {
    NullBackendTest::SetUp();
    StartGraphics();
  }
};

// A sign the markup does not know would stay as raw UTF-8 bytes, which the
// fonts have no glyphs for.
bool OnlyKnownSigns(std::string_view text) {
  SetTextStyle(BodyTextStyle.Font, HorizDir, BodyTextStyle.CharSize);
  for (const TextRun& run : ParseRowMarkup(text)) {
    for (char c : run.text) {
      const auto code = static_cast<unsigned char>(c);
      if (code >= 32 && code < 127) continue;
      if (TextWidth(std::string(1, c)) <= 0) return false;
    }
  }
  return true;
}

TEST_F(QuizData, EveryQuestionIsWellFormedAndFitsTheQuizScreenAndThePage) {
  for (const Quiz* quiz : {&PhotoelectricQuiz(), &ComptonQuiz()}) {
    SCOPED_TRACE(std::string(quiz->id));
    EXPECT_GE(quiz->questions.size(), 10u);
    int graphs = 0;
    std::set<std::string_view> texts;
    for (const QuizQuestion& q : quiz->questions) {
      SCOPED_TRACE(std::string(q.text));
      EXPECT_TRUE(texts.insert(q.text).second) << "asked twice";
      ASSERT_GE(q.choices.size(), 3u);
      ASSERT_LE(q.choices.size(), 4u);
      graphs += q.graph != nullptr;
      // On the screen beside the header's number, and on the page after "12. ".
      EXPECT_LE(MarkupWidth(q.text, RowKind::Bold), 600);
      EXPECT_LE(18 + MarkupWidth("12. " + std::string(q.text), RowKind::Bold), 632);
      EXPECT_TRUE(OnlyKnownSigns(q.text));
      const MenuRect box = QuizChoiceBox(1, q.graph != nullptr);
      std::set<std::string_view> choices;
      for (const QuizChoice& c : q.choices) {
        EXPECT_TRUE(choices.insert(c.text).second) << c.text << " offered twice";
        EXPECT_FALSE(c.why.empty()) << c.text;
        // Set 40 pixels into its box, with a margin before the right edge.
        EXPECT_LE(box.Left + 40 + MarkupWidth(c.text, RowKind::Text), box.Right - 8) << c.text;
        EXPECT_LE(30 + MarkupWidth(c.why, RowKind::Text), 632) << c.why;
        EXPECT_TRUE(OnlyKnownSigns(c.text));
        EXPECT_TRUE(OnlyKnownSigns(c.why));
      }
    }
    EXPECT_GE(graphs, 1) << "a question that reads a graph";
  }
  // The boxes end above the verdict and its two whys, which end above the hint.
  EXPECT_LE(QuizChoiceBox(4).Bottom, 310);
  EXPECT_LT(kQuizWhyY, kQuizRightWhyY);
  EXPECT_LE(kQuizRightWhyY + 12, 456);
}

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// A choice, right (0) or wrong, holds its number and its why the working.
TEST(QuizAnswers, TheNumbersFollowFromTheConstants) {
  struct Case {
    const Quiz& quiz;
    int question;  // 1-based, in the bank
    int choice;    // 0: the right one
    std::string in_text, in_why;
  };
  const auto shift = [](double degrees) {
    return kComptonPm * (1 - std::cos(degrees * std::numbers::pi / 180));
  };
  const double zinc_f0 = WorkFunctionEv("zinc") / kPlanckEvS / 1e14;  // in 10^14 Hz, as drawn
  const Quiz& pe = PhotoelectricQuiz();
  const Quiz& co = ComptonQuiz();
  const Case cases[] = {
      {pe, 3, 0, Fixed(kHcEvNm / 500, 2) + " eV", Fixed(kHcEvNm / 500, 2) + " eV"},
      {pe, 3, 1, Fixed(kHcEvNm / 1000, 2) + " eV", "1000 nm"},
      {pe, 3, 2, Fixed(500 / kHcEvNm, 2) + " eV", "λ / hc"},
      {pe, 3, 3, Fixed(kHcEvNm / 250, 2) + " eV", "250 nm"},
      {pe, 5, 0, Fixed(kHcEvNm / 300 - 2.75, 2) + " V", Fixed(kHcEvNm / 300, 2) + " eV"},
      {pe, 5, 1, Fixed(kHcEvNm / 300, 2) + " V", "whole energy"},
      {pe, 5, 3, Fixed(kHcEvNm / 300 + 2.75, 2) + " V", "not added"},
      {pe, 8, 0, Fixed(kPlanckEvS * zinc_f0 * 1e14, 1) + " eV",
       Fixed(zinc_f0, 1) + "×10^{14} Hz = " + Fixed(kPlanckEvS * zinc_f0 * 1e14, 1) + " eV"},
      {pe, 8, 1, Fixed(zinc_f0, 1) + " eV", "not an energy"},
      {pe, 10, 1, Fixed(2.30 - 2.00, 2) + " eV", "< 0"},
      {co, 2, 0, "180°", Fixed(shift(180), 2) + " pm"},
      {co, 2, 2, "90°", Fixed(shift(90), 2) + " pm"},
      {co, 3, 0, Fixed(kComptonPm, 2) + " pm", Fixed(100 * kComptonPm / 500e3, 4) + " %"},
      {co, 3, 3, "as much as X rays",
       Fixed(100 * kComptonPm / 71.1, 1) + " % of 71.1 pm X rays, but " +
           Fixed(100 * kComptonPm / 500e3, 4) + " %"},
      {co, 4, 0, Fixed(shift(90), 2) + " pm", "angle alone"},
      {co, 4, 1, Fixed(std::round(500e3 / 71.1 / 1000) * 1000, 0) + " times", "does not grow"},
      {co, 6, 0, Fixed(50.0 + shift(60), 1) + " pm",
       Fixed(kComptonPm, 3) + " pm × (1 − 0.5) = " + Fixed(shift(60), 2) + " pm"},
      {co, 6, 1, Fixed(50.0 - shift(60), 1) + " pm", "grows"},
      {co, 6, 3, Fixed(50.0 + shift(90), 1) + " pm", "90°"},
      {co, 8, 0, Fixed(shift(90), 1) + " pm", Fixed(71.1 + shift(90), 1) + " − 71.1"},
      {co, 8, 3, Fixed(shift(180), 1) + " pm", Fixed(shift(180), 2) + " pm"},
      {co, 9, 0, "90°", Fixed(shift(90), 1) + " pm"},
      {co, 9, 1, "45°", Fixed(shift(45), 2) + " pm"},
      {co, 9, 2, "180°", Fixed(shift(180), 2) + " pm"},
  };
  for (const Case& c : cases) {
    const QuizQuestion& q = c.quiz.questions[c.question - 1];
    SCOPED_TRACE(std::string(q.text));
    const QuizChoice& choice = q.choices[c.choice];
    EXPECT_NE(std::string(choice.text).find(c.in_text), std::string::npos)
        << choice.text << " holds no " << c.in_text;
    EXPECT_NE(std::string(choice.why).find(c.in_why), std::string::npos)
        << choice.why << " holds no " << c.in_why;
  }
}

// A small repeatable generator for the draws.
unsigned state = 1;
int TestRandom(int n) {
  state = state * 1103515245u + 12345u;
  return static_cast<int>((state >> 16) % static_cast<unsigned>(n));
}

// Over many tries every question is drawn, a try never asks one twice, each
// question's choices are all shown once with the right one where the try
// says, and each position holds the right answer about its share of the
// times: a quarter among four choices, a third among three. Within a try no
// position holds it more than twice, so one key pressed every time scores at
// most 2 of 5.
TEST(QuizDraw, EveryQuestionIsDrawnAndTheRightAnswerMovesEvenly) {
  constexpr int kTries = 4000;
  for (const Quiz* quiz : {&PhotoelectricQuiz(), &ComptonQuiz()}) {
    SCOPED_TRACE(std::string(quiz->id));
    state = 2024;
    std::map<int, int> drawn;
    std::map<int, std::map<int, int>> right_at;  // choices offered -> position -> times
    for (int t = 0; t < kTries; ++t) {
      const std::vector<QuizItem> items = DrawQuizTry(*quiz, TestRandom);
      ASSERT_EQ(items.size(), static_cast<size_t>(kQuizQuestionsPerTry));
      std::set<int> asked;
      std::map<int, int> in_try;
      for (const QuizItem& item : items) {
        ASSERT_GE(item.question, 0);
        ASSERT_LT(item.question, static_cast<int>(quiz->questions.size()));
        EXPECT_TRUE(asked.insert(item.question).second);
        const int count = static_cast<int>(quiz->questions[item.question].choices.size());
        ASSERT_EQ(item.count, count);
        std::vector<int> shown(item.order.begin(), item.order.begin() + count);
        std::sort(shown.begin(), shown.end());
        for (int k = 0; k < count; ++k) ASSERT_EQ(shown[k], k);
        ASSERT_EQ(item.order[item.right - 1], 0) << "the right choice where the try says";
        ++drawn[item.question];
        ++right_at[count][item.right];
        ++in_try[item.right];
      }
      for (auto [position, times] : in_try) EXPECT_LE(times, 2) << "position " << position;
    }
    EXPECT_EQ(drawn.size(), quiz->questions.size()) << "every question drawn";
    for (auto [question, times] : drawn) {
      const double share = static_cast<double>(kTries) * kQuizQuestionsPerTry /
                           static_cast<double>(quiz->questions.size());
      EXPECT_NEAR(times, share, 0.15 * share) << "question " << question + 1;
    }
    for (const auto& [count, positions] : right_at) {
      int total = 0;
      for (auto [position, times] : positions) total += times;
      for (int position = 1; position <= count; ++position) {
        const auto it = positions.find(position);
        const double fraction = it == positions.end() ? 0 : static_cast<double>(it->second) / total;
        EXPECT_NEAR(fraction, 1.0 / count, 0.06) << count << " choices, position " << position;
      }
    }
  }
}

// With a fixed seed, as the scripted runs have it, a quiz opened twice draws
// the same first try, and a retry draws a different one.
class QuizRetry : public NullBackendTest {};

TEST_F(QuizRetry, ARetryAfterAFixedSeedDiffersFromTheFirstTry) {
  for (const Quiz* quiz : {&PhotoelectricQuiz(), &ComptonQuiz()}) {
    SCOPED_TRACE(std::string(quiz->id));
    platform::SetFixedSeed(23);
    Randomize();
    const std::vector<QuizItem> first = DrawQuizTry(*quiz, Random);
    const std::vector<QuizItem> retry = DrawQuizTry(*quiz, Random);
    EXPECT_NE(first, retry);
    Randomize();
    EXPECT_EQ(DrawQuizTry(*quiz, Random), first) << "the same seed, the same first try";
  }
}

}  // namespace
