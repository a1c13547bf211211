// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "quiz/control.h"

namespace quiz {

// A question's number in the bank, 1 to 14.
using QuestionId = int;

inline constexpr int QuestionCount = 14;

struct Question {
    std::string_view Text;
    // The four answer texts, for Option1 to Option4 in that order.
    std::array<std::string_view, 4> Options;
    // The option control whose selection is the right answer.
    Control KeyOption;
};

// The fourteen built-in questions; read-only for the life of the program.
class QuestionBank {
public:
    // The row of a question; id must be 1 to 14.
    [[nodiscard]] static const Question& Row(QuestionId id);
};

}  // namespace quiz
