// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quiz/quiz.h"
#include "tests/support/fake_window.h"
#include "tests/support/scripted_random.h"

namespace testing_support {

// A quiz over a fake window, with the questions in order 1 to 14 so that position p asks
// question p.
class QuizFixture : public testing::Test {
protected:
    // The right and a wrong answer to the question at the current position.
    [[nodiscard]] quiz::Control RightAnswer() const {
        return quiz::QuestionBank::Row(quiz_.RunRecord().CurrentNumber).KeyOption;
    }
    [[nodiscard]] quiz::Control WrongAnswer() const {
        return RightAnswer() == quiz::Control::Option1 ? quiz::Control::Option2
                                                       : quiz::Control::Option1;
    }

    // Answers every position rightly and checks it, up to the given one.
    void AdvanceTo(int position) {
        while (quiz_.RunRecord().CurrentNumber < position) {
            window_.Select(RightAnswer());
            quiz_.Check();
            quiz_.Next();
        }
    }

    [[nodiscard]] int Position() const { return quiz_.RunRecord().CurrentNumber; }
    [[nodiscard]] const std::string& Caption(quiz::Control control) const {
        return window_.Caption(control);
    }

    FakeWindow window_;
    ScriptedRandom random_ = OrderedRun();
    quiz::Quiz quiz_{window_, random_};
};

}  // namespace testing_support
