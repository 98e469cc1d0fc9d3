// SPDX-License-Identifier: GPL-2.0-or-later
// The quizzes of the QUIZ topic pages: each try draws five questions at random
// from the quiz's bank and shows each one's three or four choices in a new
// order (picked by digit, arrows and Enter, or a click); an answer says right
// or wrong, with a one-line why for the choice picked and, after a wrong one,
// for the right one too; the quiz ends on the score with a key to try again.
// Some questions read a graph drawn beside their choices. The questions are
// data (quiz_questions.cpp); the draw and the screen are quiz.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/topics/topic_types.h"

struct QuizChoice {
  std::string_view text;
  std::string_view why;  // one line: why it is right, or what it mistakes
};

struct QuizQuestion {
  std::string_view text;            // row markup, one line
  std::vector<QuizChoice> choices;  // 3 or 4; the first is the right one
  void (*graph)() = nullptr;        // drawn right of the choices, for a question that reads it
};

struct Quiz {
  std::string_view id;                   // for the dumps: "photoelectric", "compton"
  std::string_view title;                // the quiz screen's title
  std::vector<QuizQuestion> questions;   // the bank each try draws from
  std::vector<std::string> listed = {};  // "1. question", ... as the QUIZ page lists them
};
// The quiz with its list filled in, for the page.
Quiz Listed(Quiz quiz);

const Quiz& PhotoelectricQuiz();
const Quiz& ComptonQuiz();

// One question of a try: which of the bank, and the choice shown at each
// position (order[k] for position k + 1); `right` is the position, 1..count,
// that holds the right choice.
struct QuizItem {
  int question;
  int count;
  std::array<int, 4> order;
  int right;
  bool operator==(const QuizItem&) const = default;
};
constexpr int kQuizQuestionsPerTry = 5;
// A try: kQuizQuestionsPerTry different questions drawn from the bank, each
// with its choices shuffled: the right answer goes to any position that has
// not held it twice in the try, so that pressing one key every time scores at
// most two. random(n) answers 0..n-1.
std::vector<QuizItem> DrawQuizTry(const Quiz& quiz, int (*random)(int));

// The quiz screen, run until the user returns (Esc anywhere, or any key but R
// on the score); F1 shows its help. Each try is drawn with the platform's
// random numbers, seeded once as the quiz opens. Its dumps read "quiz" with
// the quiz's id, the question shown (1..5) and its number in the bank
// ("asked"), the choices offered, the position of the right one, the bank's
// choice at each position ("order", 1 the right one) and whether a graph is
// beside them, the score, the phase ("question", "answered",
// "score"), the selected and the chosen choice and whether the answer was right.
void RunQuiz(const Quiz& quiz);
// The entries the two QUIZ pages start; a quiz keeps no answers in choice.
void RunPhotoelectricQuiz(int16_t& choice);
void RunComptonQuiz(int16_t& choice);

// The QUIZ page of a quiz: the bank's questions, and the start line that opens it.
std::vector<TopicRow> QuizPageRows(const Quiz& quiz);
PageStart QuizStart(void (*quiz)(int16_t& choice));

// The screen's layout, for tests: the box of choice k (1..4), narrower beside
// a graph; the graph's part of the screen; the why rows.
MenuRect QuizChoiceBox(int k, bool beside_graph = false);
constexpr int kQuizGraphLeft = 350, kQuizGraphTop = 122, kQuizGraphRight = 632,
              kQuizGraphBottom = 316;
constexpr int kQuizWhyY = 352, kQuizRightWhyY = 376;
extern const char kQuizStartHint[];
extern const char kQuizRetryHint[];
