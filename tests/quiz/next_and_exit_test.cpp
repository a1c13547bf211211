// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>

#include "tests/support/quiz_fixture.h"

namespace {

using quiz::Control;
using quiz::TwipPoint;
using testing_support::QuizFixture;

// The refusal message expected when Next or Exit is called on an answer that has not been checked.
const std::string kPressCheck = "Нажмите кнопку ПРОВЕРИТЬ";
const std::string kShowTeacher = "Покажите результат учителю";

// Next and Exit while the answer on screen is not accepted: position 3 left open, or warned
// and then given a selection that was not checked.
enum class Unaccepted { Open, Warned };
// One test body serves both actions, because the refusal has to be the same for each of them.
enum class Action { Next, Exit };

// These strings also go into the generated test names, where GoogleTest accepts no spaces or
// punctuation, so keep them to plain letters.
const char* nameOf(Unaccepted state) {
    return state == Unaccepted::Open ? "Open" : "Warned";
}
const char* nameOf(Action action) {
    return action == Action::Next ? "Next" : "Exit";
}
// How the test framework prints a case's parameters.
void PrintTo(Unaccepted state, std::ostream* out) {
    *out << nameOf(state);
}
// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads have to stay in the
// same namespace as the enums.
void PrintTo(Action action, std::ostream* out) {
    *out << nameOf(action);
}

// QuizFixture is already a GoogleTest fixture, so only WithParamInterface is added; TestWithParam
// would bring in a second testing::Test base.
class Guard : public QuizFixture,
              public testing::WithParamInterface<std::tuple<Unaccepted, Action>> {};

TEST_P(Guard, RefusesWhileTheAnswerIsNotAccepted) {
    const auto [state, action] = GetParam();
    quiz_.Start();
    AdvanceTo(3);
    // For Warned, Check runs before anything is selected at position 3, and the selection comes
    // only afterwards.
    if (state == Unaccepted::Warned) {
        quiz_.Check();
    }
    window_.Select(Control::Option3);
    // Counted after the possible Check above, so a message shown by that call is not taken for the
    // refusal.
    const std::size_t messagesBefore = window_.Messages().size();

    action == Action::Next ? quiz_.Next() : quiz_.Exit();

    // An ASSERT, because back() on an empty list would be undefined behaviour if no message had
    // come.
    ASSERT_EQ(window_.Messages().size(), messagesBefore + 1);
    EXPECT_EQ(window_.Messages().back(), kPressCheck);
    // A refusal leaves the position, the number shown, the selection and the empty status as they
    // were, and neither ends the program nor counts a finish notice.
    EXPECT_EQ(Position(), 3);
    EXPECT_EQ(Caption(Control::Label6), "3");
    EXPECT_EQ(window_.Selected(), Control::Option3);
    EXPECT_EQ(Caption(Control::Label7), "");
    EXPECT_FALSE(window_.Ended());
    EXPECT_EQ(quiz_.RunRecord().FinishNotices, 0);

    // Once checked, the same action goes ahead.
    quiz_.Check();
    action == Action::Next ? quiz_.Next() : quiz_.Exit();
    // The count still includes just the one refusal, so the second try went through without a
    // message.
    EXPECT_EQ(window_.Messages().size(), messagesBefore + 1);
    // Success differs by action: Next moves from 3 to 4, while Exit ends the window.
    EXPECT_EQ(action == Action::Next ? Position() == 4 : window_.Ended(), true);
}

// Combine pairs the two states with the two actions, giving four cases: OpenNext, OpenExit,
// WarnedNext and WarnedExit.
INSTANTIATE_TEST_SUITE_P(OpenOrWarned, Guard,
                         testing::Combine(testing::Values(Unaccepted::Open, Unaccepted::Warned),
                                          testing::Values(Action::Next, Action::Exit)),
                         [](const auto& info) {
                             return std::string(nameOf(std::get<0>(info.param))) +
                                    nameOf(std::get<1>(info.param));
                         });

TEST_F(QuizFixture, NextShowsTheFollowingQuestionUnselected) {
    quiz_.Start();
    window_.Select(RightAnswer());
    quiz_.Check();
    // Makes sure the status is filled first, so that finding it empty after Next proves it was
    // cleared.
    EXPECT_EQ(Caption(Control::Label7), "Ответ принят");
    // Drops what Start, Select and Check logged, so the comparison at the end sees the calls of
    // Next alone.
    window_.ClearLog();
    quiz_.Next();

    EXPECT_EQ(Position(), 2);
    EXPECT_EQ(Caption(Control::Label6), "2");
    EXPECT_EQ(Caption(Control::Label7), "");
    EXPECT_FALSE(window_.Selected().has_value());
    EXPECT_EQ(Caption(Control::Label1), quiz::QuestionBank::Row(2).Text);
    EXPECT_EQ(Caption(Control::Option1), "Монитор");
    EXPECT_FALSE(window_.Place(Control::Command4).has_value());
    // The whole log is compared, so an extra, missing or reordered call fails: first the buttons
    // are swapped and the status cleared, then the old selection goes before the new number and
    // texts are set.
    const std::vector<std::string> expected{
        "Hide Command1",      "Show Command4",      "SetCaption Label7",  "ClearValue Option1",
        "ClearValue Option2", "ClearValue Option3", "ClearValue Option4", "SetCaption Label6",
        "SetCaption Label1",  "SetCaption Option1", "SetCaption Option2", "SetCaption Option3",
        "SetCaption Option4"};
    EXPECT_EQ(window_.Log(), expected);
}

TEST_F(QuizFixture, PositionsCountUpToFourteenAndNextLeavesThere) {
    quiz_.Start();
    for (int position = 1; position < quiz::QuestionCount; ++position) {
        EXPECT_EQ(Caption(Control::Label6), std::to_string(position));
        // Place has no value while a control has not been moved, so Command4 must stay at its
        // design place from position 1 to 13.
        EXPECT_FALSE(window_.Place(Control::Command4).has_value()) << position;
        AdvanceTo(position + 1);
    }
    EXPECT_EQ(Caption(Control::Label6), "14");
    // At 14 Command4 is taken away by a move, not by hiding it.
    EXPECT_EQ(window_.Place(Control::Command4), (TwipPoint{14000, 10000}));
    EXPECT_EQ(Caption(Control::Label1), quiz::QuestionBank::Row(14).Text);
}

TEST_F(QuizFixture, NextNeverGoesPastFourteen) {
    // The window takes Next away at 14; should it be invoked anyway, nothing happens.
    quiz_.Start();
    AdvanceTo(14);
    // Both passes use the same quiz: the first finds question 14 unanswered, the second finds it
    // checked.
    for (const bool accepted : {false, true}) {
        if (accepted) {
            window_.Select(RightAnswer());
            quiz_.Check();
        }
        // Read anew in each pass, because the status may differ once the answer has been checked.
        const std::string status = Caption(Control::Label7);
        window_.ClearLog();
        quiz_.Next();
        quiz_.Next();
        EXPECT_EQ(Position(), 14);
        EXPECT_EQ(Caption(Control::Label6), "14");
        EXPECT_EQ(Caption(Control::Label7), status);
        EXPECT_TRUE(window_.Log().empty());
    }
    EXPECT_EQ(window_.Selected(), RightAnswer());
}

// Position 0 stands for a quiz that has not started; Command1 is still shown and Command4 is not.
TEST_F(QuizFixture, NextBeforeStartDoesNothing) {
    quiz_.Next();
    EXPECT_EQ(Position(), 0);
    EXPECT_TRUE(window_.Visible(Control::Command1));
    EXPECT_FALSE(window_.Visible(Control::Command4));
    EXPECT_TRUE(window_.Log().empty());
}

TEST_F(QuizFixture, ExitBeforeStartEndsAtOnce) {
    quiz_.Exit();
    EXPECT_TRUE(window_.Ended());
    EXPECT_TRUE(window_.Messages().empty());
}

TEST_F(QuizFixture, ExitAfterAnAcceptedAnswerBeforeTheLastEndsAtOnce) {
    // Each round needs its own window and quiz, since Exit ends the window. For position 3 the
    // inner loop checks answers 1, 2 and 3 but calls Next only after 1 and 2, so Exit comes on a
    // checked third answer.
    for (int position = 1; position < quiz::QuestionCount; ++position) {
        testing_support::FakeWindow window;
        testing_support::ScriptedRandom random = testing_support::OrderedRun();
        quiz::Quiz quiz(window, random);
        quiz.Start();
        for (int p = 1; p <= position; ++p) {
            window.Select(quiz::QuestionBank::Row(p).KeyOption);
            quiz.Check();
            if (p < position) {
                quiz.Next();
            }
        }
        quiz.Exit();
        EXPECT_TRUE(window.Ended()) << position;
        EXPECT_TRUE(window.Messages().empty()) << position;
    }
}

// Exit is called three times here: refused before Check, then answered with the notice while the
// window stays open, and at last ending the program.
TEST_F(QuizFixture, AtTheLastPositionExitGivesTheNoticeOnceThenEnds) {
    quiz_.Start();
    AdvanceTo(14);
    window_.Select(WrongAnswer());
    quiz_.Exit();
    EXPECT_EQ(window_.Messages(), std::vector<std::string>{kPressCheck});
    quiz_.Check();

    // Starts at -1, so a hook that never ran cannot pass for a count of 0.
    int noticesWhileShown = -1;
    // Reads the count while the message is up: 0 there and 1 after Exit returns means the notice
    // is counted only once the message has closed.
    window_.WhileMessageShown = [&] { noticesWhileShown = quiz_.RunRecord().FinishNotices; };
    quiz_.Exit();
    EXPECT_EQ(noticesWhileShown, 0);
    EXPECT_EQ(quiz_.RunRecord().FinishNotices, 1);
    EXPECT_EQ(window_.Messages().back(), kShowTeacher);
    EXPECT_FALSE(window_.Ended());
    EXPECT_EQ(Caption(Control::Label4), "1");

    // A Check in between changes nothing; the second Exit ends the program without a notice.
    quiz_.Check();
    quiz_.Exit();
    EXPECT_TRUE(window_.Ended());
    // The two messages are the refusal and the notice; the last Exit added none.
    EXPECT_EQ(window_.Messages().size(), 2U);
}

}  // namespace
