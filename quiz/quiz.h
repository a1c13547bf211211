// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/answer_layout.h"
#include "quiz/quiz_window.h"
#include "quiz/random_source.h"
#include "quiz/test_run.h"

namespace quiz {

// The test's four actions, one per button, over the run record and the window.
class Quiz {
public:
    Quiz(QuizWindow& window, RandomSource& random) : window_(window), random_(random) {}

    // Command1: draws the question order and the answer layout and shows the first question.
    void Start();
    // Command2: grades the selected answer, once per position.
    void Check();
    // Command4: moves on to the next position once the answer on screen is accepted.
    void Next();
    // Command3: ends the program once the answer on screen is accepted, after one notice at the
    // last position.
    void Exit();

    // The run record: what the actions have counted so far.
    [[nodiscard]] const TestRun& RunRecord() const { return run_; }

private:
    // Puts the question at the current position into Label1 and the four options.
    void ShowQuestion();
    void MoveOptionsInto(const AnswerLayout& layout);
    // True while the answer on screen has not been accepted by Check.
    [[nodiscard]] bool AnswerUnchecked() const;

    QuizWindow& window_;
    RandomSource& random_;
    TestRun run_;
};

}  // namespace quiz
