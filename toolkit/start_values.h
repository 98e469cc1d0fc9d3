// SPDX-License-Identifier: GPL-2.0-or-later
// The courseware's globals go back to their start values when a program run
// begins. A file that defines globals registers them once, after their
// definitions: StartValues keeps a copy of each value as the program loaded it.
#pragma once

#include <functional>
#include <tuple>

class StartValues {
 public:
  template <typename... T>
  explicit StartValues(T&... globals)
      : restore_([&globals..., starts = std::make_tuple(globals...)] {
          std::apply([&](const T&... start) { ((globals = start), ...); }, starts);
        }),
        next_(first_) {
    first_ = this;
  }
  StartValues(const StartValues&) = delete;
  StartValues& operator=(const StartValues&) = delete;

  // Every registered global back to its start value.
  static void RestoreAll() {
    for (const StartValues* v = first_; v != nullptr; v = v->next_) v->restore_();
  }

 private:
  std::function<void()> restore_;
  const StartValues* next_;
  static inline const StartValues* first_ = nullptr;
};

// The program's reset: every courseware global as a fresh process has it.
void ResetCourseware();
