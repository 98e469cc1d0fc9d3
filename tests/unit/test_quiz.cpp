// SPDX-License-Identifier: GPL-2.0-or-later
// The two quizzes as data: every question well formed (three or four choices,
// one right, a why) and set within its box on the quiz screen, known signs
// only, and the numbers of the right answers recomputed from the constants.
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "shell/topics/quiz.h"
#include "tests/unit/null_backend.h"
#include "toolkit/session.h"

namespace {

constexpr double kHcEvNm = 1239.84198;     // CODATA 2018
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

TEST_F(QuizData, EveryQuestionIsWellFormedAndFitsTheQuizScreen) {
  const MenuRect box = QuizChoiceBox(1);
  for (const Quiz* quiz : {&PhotoelectricQuiz(), &ComptonQuiz()}) {
    SCOPED_TRACE(std::string(quiz->id));
    EXPECT_EQ(quiz->questions.size(), 5u);
    for (const QuizQuestion& q : quiz->questions) {
      SCOPED_TRACE(std::string(q.text));
      ASSERT_GE(q.count, 3);
      ASSERT_LE(q.count, 4);
      EXPECT_GE(q.right, 1);
      EXPECT_LE(q.right, q.count);
      EXPECT_FALSE(q.why.empty());
      EXPECT_LE(MarkupWidth(q.text, RowKind::Bold), 600);
      EXPECT_LE(MarkupWidth(q.why, RowKind::Text), 600);
      EXPECT_TRUE(OnlyKnownSigns(q.text));
      EXPECT_TRUE(OnlyKnownSigns(q.why));
      for (int k = 0; k < 4; ++k) {
        const std::string_view choice = q.choices[k];
        EXPECT_EQ(choice.empty(), k >= q.count) << "choice " << k + 1;
        // Set 40 pixels into its box, with a margin before the right edge.
        EXPECT_LE(box.Left + 40 + MarkupWidth(choice, RowKind::Text), box.Right - 8) << choice;
        EXPECT_TRUE(OnlyKnownSigns(choice));
      }
    }
  }
  EXPECT_LE(QuizChoiceBox(4).Bottom, 310);  // above the verdict and its why
}

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

TEST(QuizAnswers, TheNumbersFollowFromTheConstants) {
  struct Case {
    const Quiz& quiz;
    int question;           // 1-based
    std::string in_answer;  // text the right choice must hold
    std::string in_why;     // and its why
  };
  const double photon_500 = kHcEvNm / 500;
  const double stop_300_sodium = kHcEvNm / 300 - 2.75;
  const double shift_60 = kComptonPm * (1 - std::cos(60 * std::numbers::pi / 180));
  const Case cases[] = {
      {PhotoelectricQuiz(), 3, Fixed(photon_500, 2) + " eV", Fixed(photon_500, 2) + " eV"},
      {PhotoelectricQuiz(), 5, Fixed(stop_300_sodium, 2) + " V", Fixed(kHcEvNm / 300, 2) + " eV"},
      {ComptonQuiz(), 2, "180°", Fixed(2 * kComptonPm, 2) + " pm"},
      {ComptonQuiz(), 3, Fixed(kComptonPm, 2) + " pm", Fixed(100 * kComptonPm / 500e3, 4) + " %"},
      {ComptonQuiz(), 5, Fixed(50.0 + shift_60, 1) + " pm", Fixed(shift_60, 2) + " pm"},
  };
  for (const Case& c : cases) {
    const QuizQuestion& q = c.quiz.questions[c.question - 1];
    SCOPED_TRACE(std::string(q.text));
    EXPECT_NE(std::string(q.choices[q.right - 1]).find(c.in_answer), std::string::npos)
        << c.in_answer;
    EXPECT_NE(std::string(q.why).find(c.in_why), std::string::npos) << c.in_why;
  }
}

}  // namespace
