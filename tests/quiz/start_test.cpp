// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "quiz/quiz.h"
#include "quiz/texts.h"
#include "tests/support/fake_window.h"
#include "tests/support/scripted_random.h"

namespace {

using quiz::Control;
using quiz::TwipPoint;
using testing_support::FakeWindow;
using testing_support::ScriptedRandom;

// The question order 5, 8, 1, 2, ... then a layout draw of u.
ScriptedRandom scriptedStart(double layoutDraw) {
    // Each id from 1 to 14 appears once. Starting with 5 and 8 keeps position and question id
    // apart: a mix-up would show question 1 at position 1.
    return testing_support::ScriptedRun({5, 8, 1, 2, 3, 4, 6, 7, 9, 10, 11, 12, 13, 14},
                                        layoutDraw);
}

// Checks the state after Start from both sides: what the window shows and what the run record
// holds.
TEST(Start, PutsTheFirstQuestionOnTheWindow) {
    FakeWindow window;
    ScriptedRandom random = scriptedStart(0.0);
    quiz::Quiz quiz(window, random);
    quiz.Start();

    EXPECT_EQ(window.Place(Control::Picture1), (TwipPoint{14000, 10000}));
    EXPECT_FALSE(window.Visible(Control::Command1));
    EXPECT_TRUE(window.Visible(Control::Command4));
    // Only these three are checked for the colour; the step order in the next test has no
    // SetBackColor for Option4 either.
    for (const Control option : {Control::Option1, Control::Option2, Control::Option3}) {
        EXPECT_EQ(window.BackColor(option), (quiz::Rgb{192, 192, 255}));
    }
    for (const Control option : quiz::OptionControls) {
        EXPECT_TRUE(window.Visible(option));
    }
    EXPECT_FALSE(window.Selected().has_value());
    EXPECT_EQ(window.Caption(Control::Label6), "1");
    EXPECT_EQ(window.Caption(Control::Label8), "из 14");
    EXPECT_EQ(window.Caption(Control::Label7), "");
    EXPECT_EQ(window.Caption(Control::Label4), "");
    EXPECT_EQ(window.Caption(Control::Frame1), "Выберите ответ (изменения вносите до ПРОВЕРКИ)");
    EXPECT_TRUE(window.Messages().empty());

    // Question 5 at position 1, each text in its own control.
    EXPECT_EQ(window.Caption(Control::Label1), "Дискету нужно оберегать от:");
    EXPECT_EQ(window.Caption(Control::Option1), "нагревания и сильных магнитных полей");
    EXPECT_EQ(window.Caption(Control::Option2), "ударов при установке");
    EXPECT_EQ(window.Caption(Control::Option3), "загрязнений и царапин");
    EXPECT_EQ(window.Caption(Control::Option4), "неправильного отключения от компьютера");

    // CurrentNumber counts positions, not ids: it is 1 while the question at that position is 5.
    // The counters must all begin at zero.
    const quiz::TestRun& run = quiz.RunRecord();
    EXPECT_EQ(run.CurrentNumber, 1);
    EXPECT_EQ(run.QuestionAt(1), 5);
    EXPECT_EQ(run.QuestionAt(2), 8);
    EXPECT_EQ(run.CheckCount, 0);
    EXPECT_EQ(run.PendingWarnings, 0);
    EXPECT_EQ(run.ErrorCount, 0);
    EXPECT_EQ(run.FinishNotices, 0);
    // The random source is seeded once for the whole start, not once for the question order and
    // again for the layout.
    EXPECT_EQ(random.Seeds(), 1);
}

// Compares the complete log, so any added, dropped or swapped call fails. The options are moved
// before they are shown, and the last ten entries, from ClearValue Option1 on, are the same ones
// that Next ends with.
TEST(Start, TakesItsStepsInTheDesignedOrder) {
    FakeWindow window;
    ScriptedRandom random = scriptedStart(0.0);
    quiz::Quiz quiz(window, random);
    quiz.Start();

    const std::vector<std::string> expected{
        "Move Picture1",        "SetBackColor Option1", "SetBackColor Option2",
        "SetBackColor Option3", "SetCaption Label8",    "Hide Command1",
        "Show Command4",        "SetCaption Label7",    "Move Option1",
        "Move Option2",         "Move Option3",         "SetCaption Frame1",
        "Show Option1",         "Show Option2",         "Show Option3",
        "Show Option4",         "ClearValue Option1",   "ClearValue Option2",
        "ClearValue Option3",   "ClearValue Option4",   "SetCaption Label6",
        "SetCaption Label1",    "SetCaption Option1",   "SetCaption Option2",
        "SetCaption Option3",   "SetCaption Option4"};
    EXPECT_EQ(window.Log(), expected);
}

// Pairs a layout draw with the order of options it must give. For 0.1 the order from the top is
// Option4, Option1, Option2, Option3.
struct LayoutCase {
    double draw;
    std::array<Control, 4> bySlot;  // top slot first
};

// Without this overload GoogleTest would print the struct as raw bytes in its failure messages.
void PrintTo(const LayoutCase& layout, std::ostream* out) {
    *out << "layout draw " << layout.draw;
}

class StartLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(StartLayout, PutsOneOptionAtEachSlotTop) {
    const LayoutCase& layout = GetParam();
    FakeWindow window;
    ScriptedRandom random = scriptedStart(layout.draw);
    quiz::Quiz quiz(window, random);
    quiz.Start();

    // The top option is not moved: it stays at its design place, Left 360, Top 360.
    EXPECT_FALSE(window.Place(layout.bySlot[0]).has_value());
    // The first entry only documents the top slot, as the loop begins at 1. Moved options get Left
    // 350, not the 360 of the unmoved one. For draw 0.1, Option1 goes to 900, Option2 to 1500 and
    // Option3 to 2100, each at Left 350.
    const std::array<int, 4> tops{360, 900, 1500, 2100};
    for (std::size_t slot = 1; slot < 4; ++slot) {
        EXPECT_EQ(window.Place(layout.bySlot[slot]), (TwipPoint{350, tops[slot]}))
            << "slot " << slot;
    }
}

// Across the four cases every option takes every slot exactly once, so an option that never moved,
// or always landed in the same slot, would fail in some case.
INSTANTIATE_TEST_SUITE_P(
    EachBand, StartLayout,
    testing::Values(
        LayoutCase{0.1, {Control::Option4, Control::Option1, Control::Option2, Control::Option3}},
        LayoutCase{0.3, {Control::Option3, Control::Option2, Control::Option4, Control::Option1}},
        LayoutCase{0.6, {Control::Option2, Control::Option3, Control::Option1, Control::Option4}},
        LayoutCase{0.9, {Control::Option1, Control::Option4, Control::Option3, Control::Option2}}),
    [](const testing::TestParamInfo<LayoutCase>& info) {
        // The index starts at 0, so the names run from Band1 to Band4. The draw itself could not
        // be used as it is, since a test name may not contain a dot.
        return "Band" + std::to_string(info.index + 1);
    });

}  // namespace
