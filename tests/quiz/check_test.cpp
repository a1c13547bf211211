// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tests/support/quiz_fixture.h"

namespace {

using quiz::Control;
using testing_support::QuizFixture;

// One pupil's step at position 1, where the key is Option2.
enum class Step { Start, Right, Wrong, None, Check };

// The steps to play, followed by the run record and captions expected after the last one. An empty
// label4 means that nothing has been graded yet, unlike "0", which follows a right answer.
struct CheckCase {
    const char* name;
    std::vector<Step> steps;
    int checkCount;
    int pendingWarnings;
    int errorCount;
    int warnings;  // "Выберите ответ" messages
    const char* label4;
    const char* label7;
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << c.name;
}

// The fixture already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second copy of that base.
class CheckStates : public QuizFixture, public testing::WithParamInterface<CheckCase> {};

// In WarnedWrongCountsOnce, the first Check brings CheckCount to 1 and the warnings to 1, and the
// second raises only the warnings, to 2. The last grades Option4 as wrong, giving one error, and
// sets the warnings back to 0.
TEST_P(CheckStates, MovesThroughOpenWarnedAndAccepted) {
    const CheckCase& c = GetParam();
    for (const Step step : c.steps) {
        switch (step) {
            case Step::Start:
                quiz_.Start();
                break;
            case Step::Right:
                window_.Select(Control::Option2);
                break;
            case Step::Wrong:
                window_.Select(Control::Option4);
                break;
            case Step::None:
                window_.Select(std::nullopt);
                break;
            case Step::Check:
                quiz_.Check();
                break;
        }
    }
    const quiz::TestRun& run = quiz_.RunRecord();
    EXPECT_EQ(run.CheckCount, c.checkCount);
    EXPECT_EQ(run.PendingWarnings, c.pendingWarnings);
    EXPECT_EQ(run.ErrorCount, c.errorCount);
    // Comparing the full list also catches a message of another kind, not just a wrong number of
    // warnings.
    EXPECT_EQ(window_.Messages(),
              std::vector<std::string>(static_cast<std::size_t>(c.warnings), "Выберите ответ"));
    EXPECT_EQ(Caption(Control::Label4), c.label4);
    EXPECT_EQ(Caption(Control::Label7), c.label7);
    EXPECT_FALSE(window_.Ended());
}

using enum Step;
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Position1, CheckStates,
    testing::Values(
        //        name                     steps                                CheckCount Pending Errors Warnings Label4 Label7
        CheckCase{"BeforeStartNothing",    {Check, Check},                      0, 0, 0, 0, "",  ""},
        CheckCase{"OpenNoneWarns",         {Start, Check},                      1, 1, 0, 1, "",  ""},
        CheckCase{"WarnedNoneWarnsAgain",  {Start, Check, Check, Check},        1, 3, 0, 3, "",  ""},
        CheckCase{"OpenRightAccepts",      {Start, Right, Check},               1, 0, 0, 0, "0", "Ответ принят"},
        CheckCase{"OpenWrongCounts",       {Start, Wrong, Check},               1, 0, 1, 0, "1", "Ответ принят"},
        CheckCase{"WarnedWrongCountsOnce", {Start, Check, Check, Wrong, Check}, 1, 0, 1, 2, "1", "Ответ принят"},
        CheckCase{"WarnedRightAccepts",    {Start, Check, Right, Check},        1, 0, 0, 1, "0", "Ответ принят"},
        CheckCase{"AcceptedCheckAgain",    {Start, Wrong, Check, Check, Check}, 1, 0, 1, 0, "1", "Ответ принят"},
        CheckCase{"AcceptedThenRight",     {Start, Wrong, Check, Right, Check}, 1, 0, 1, 0, "1", "Ответ принят"},
        CheckCase{"AcceptedThenWrong",     {Start, Right, Check, Wrong, Check}, 1, 0, 0, 0, "0", "Ответ принят"},
        CheckCase{"AcceptedThenNone",      {Start, Right, Check, None, Check},  1, 0, 0, 0, "0", "Ответ принят"}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(QuizFixture, CheckCountsAWarningOnlyOnceItIsDismissed) {
    quiz_.Start();
    // Check can't produce -1, so a callback that never ran would fail the comparison with 0 below.
    int pendingWhileShown = -1;
    window_.WhileMessageShown = [&] { pendingWhileShown = quiz_.RunRecord().PendingWarnings; };
    quiz_.Check();
    EXPECT_EQ(pendingWhileShown, 0);
    EXPECT_EQ(quiz_.RunRecord().PendingWarnings, 1);
}

TEST_F(QuizFixture, CheckGradesAgainstTheKeyWhateverTheLayout) {
    // Rows 5 and 8 carry the same answers with different keys: the same choice is right at one
    // and wrong at the other.
    quiz_.Start();
    AdvanceTo(5);
    window_.Select(Control::Option1);
    quiz_.Check();
    // Option1 is the key here, so the total stays at 0 and the single error expected further down
    // can only come from the second answer.
    EXPECT_EQ(quiz_.RunRecord().ErrorCount, 0);
    AdvanceTo(8);
    window_.Select(Control::Option1);
    quiz_.Check();
    EXPECT_EQ(quiz_.RunRecord().ErrorCount, 1);
    EXPECT_EQ(Caption(Control::Label4), "1");
}

TEST_F(QuizFixture, ErrorCountShowsInDecimalWithoutPadding) {
    quiz_.Start();
    for (int position = 1; position <= quiz::QuestionCount; ++position) {
        // A wrong answer at each position makes the error count equal the position, so the loop
        // covers both one-digit and two-digit captions.
        window_.Select(WrongAnswer());
        quiz_.Check();
        EXPECT_EQ(Caption(Control::Label4), std::to_string(position));
        // At position 14 this call returns at once, because there is no next question, and the
        // last caption stays for the check after the loop.
        quiz_.Next();
    }
    EXPECT_EQ(Caption(Control::Label4), "14");
}

}  // namespace
