// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "quiz/question_bank.h"

namespace quiz {

// The record of one run of the test; every field is zero until Start.
struct TestRun {
    // QuestionOrder[p - 1] is the question asked at position p; all 0 until Start.
    std::array<std::uint8_t, QuestionCount> QuestionOrder{};
    // Position 1 to 14 of the question on screen; 0 before Start.
    int CurrentNumber = 0;
    // The position whose Check press was counted last.
    int CheckCount = 0;
    // "Choose an answer" warnings since the last accepted answer; only zero or not matters.
    int PendingWarnings = 0;
    // Accepted answers that were wrong.
    int ErrorCount = 0;
    // End-of-test notices given by Exit.
    int FinishNotices = 0;

    // The question asked at a position 1 to 14.
    [[nodiscard]] QuestionId QuestionAt(int position) const {
        assert(position >= 1 && position <= QuestionCount);
        return QuestionOrder[static_cast<std::size_t>(position - 1)];
    }
};

}  // namespace quiz
