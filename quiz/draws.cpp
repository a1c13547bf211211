// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/draws.h"

#include <algorithm>
#include <cmath>

namespace quiz {

int ScaledDraw(double u, int n) {
    // The clamp keeps a draw at the very top of [0, 1) from rounding up to n.
    return std::clamp(static_cast<int>(std::floor(u * n)), 0, n - 1);
}

void DrawQuestionOrder(TestRun& run, RandomSource& random) {
    random.SeedFromClock();
    // Every entry starts empty; an order left from before would make every candidate a
    // duplicate and the draw would never end.
    run.QuestionOrder.fill(0);
    for (auto& entry : run.QuestionOrder) {
        int candidate = 0;
        do {
            candidate = ScaledDraw(random.Uniform(), QuestionCount) + 1;
        } while (std::ranges::find(run.QuestionOrder, candidate) != run.QuestionOrder.end());
        entry = static_cast<std::uint8_t>(candidate);
    }
}

const AnswerLayout& DrawAnswerLayout(RandomSource& random) {
    const int d = ScaledDraw(random.Uniform(), 200) + 50;
    return AnswerLayouts[static_cast<std::size_t>((d - 50) / 50)];
}

}  // namespace quiz
