// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/answer_layout.h"
#include "quiz/random_source.h"
#include "quiz/test_run.h"

namespace quiz {

// floor(u * n) for a draw u in [0, 1): a whole number from 0 to n - 1.
[[nodiscard]] int ScaledDraw(double u, int n);

// Seeds the source from the clock and fills run.QuestionOrder with a permutation of 1 to 14:
// for each position, candidates are drawn until one matches none of the fourteen entries.
void DrawQuestionOrder(TestRun& run, RandomSource& random);

// Draws d from 50 to 249 and returns the layout of the band of 50 that holds it.
[[nodiscard]] const AnswerLayout& DrawAnswerLayout(RandomSource& random);

}  // namespace quiz
