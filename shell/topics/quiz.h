// SPDX-License-Identifier: GPL-2.0-or-later
// The quizzes of the QUIZ topic pages: each question offers three or four
// choices (picked by digit, arrows and Enter, or a click), says right or wrong
// with a one-line why, and the quiz ends on the score with a key to try again.
// The questions are data (quiz_questions.cpp); the screen is quiz.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "shell/topic_page.h"

struct QuizQuestion {
  std::string_view text;  // row markup, numbered as on the page ("1. ...")
  int count;              // choices offered, 3 or 4
  std::array<std::string_view, 4> choices;
  int right;             // the right choice, 1..count
  std::string_view why;  // one line, shown after the answer
};

struct Quiz {
  std::string_view id;     // for the dumps: "photoelectric", "compton"
  std::string_view title;  // the quiz screen's title
  std::vector<QuizQuestion> questions;
};

const Quiz& PhotoelectricQuiz();
const Quiz& ComptonQuiz();

// The quiz screen, run until the user returns (Esc anywhere, or any key but R
// on the score). Its dumps read "quiz" with the quiz's id, the question shown,
// the score, the phase ("question", "answered", "score"), the selected and the
// chosen choice and whether the answer was right.
void RunQuiz(const Quiz& quiz);
// The entries the two QUIZ pages start; a quiz keeps no answers in choice.
void RunPhotoelectricQuiz(int16_t& choice);
void RunComptonQuiz(int16_t& choice);

// The QUIZ page of a quiz: its questions, and the start line that opens it.
std::vector<TopicRow> QuizPageRows(const Quiz& quiz);
PageStart QuizStart(void (*quiz)(int16_t& choice));

// The screen's layout, for tests: the box of choice k (1..4) and the hint row.
MenuRect QuizChoiceBox(int k);
extern const char kQuizStartHint[];
extern const char kQuizRetryHint[];
