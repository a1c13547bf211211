// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiz.h"

#include <algorithm>
#include <functional>
#include <string>

#include "quiz/colours.h"
#include "quiz/draws.h"
#include "quiz/texts.h"

namespace quiz {

// Runs a fourteen-question test, turning button presses into changes to the run record and the
// window. Start draws the question order and answer layout and shows position 1. Check then warns
// or grades, and Next and Exit go ahead only once AnswerUnchecked is false. Comparing CheckCount
// with CurrentNumber tells whether Check has been counted at this position, while PendingWarnings
// marks a counted Check that found no option selected. ShowQuestion reads both the drawn order and
// CurrentNumber, so Start sets them before calling it.
void Quiz::Start() {
    window_.Move(Control::Picture1, ParkedPosition);
    for (const Control option : {Control::Option1, Control::Option2, Control::Option3}) {
        // The colour Option4 and the window already have.
        window_.SetBackColor(option, Lilac);
    }
    window_.SetCaption(Control::Label8, QuestionTotalCaption);
    window_.SetVisible(Control::Command1, false);
    window_.SetVisible(Control::Command4, true);
    DrawQuestionOrder(run_, random_);
    window_.SetCaption(Control::Label7, "");
    MoveOptionsInto(DrawAnswerLayout(random_));
    window_.SetCaption(Control::Frame1, FrameCaption);
    for (const Control option : OptionControls) {
        window_.SetVisible(option, true);
    }
    for (const Control option : OptionControls) {
        window_.ClearValue(option);
    }
    run_.CurrentNumber = 1;
    window_.SetCaption(Control::Label6, std::to_string(run_.CurrentNumber));
    ShowQuestion();
}

void Quiz::MoveOptionsInto(const AnswerLayout& layout) {
    // The top slot's option stays where it was designed; the others move in slot order.
    for (std::size_t slot = 1; slot < layout.BySlot.size(); ++slot) {
        window_.Move(layout.BySlot[slot], {MovedOptionLeft, SlotTops[slot]});
    }
}

void Quiz::ShowQuestion() {
    const Question& question = QuestionBank::Row(run_.QuestionAt(run_.CurrentNumber));
    window_.SetCaption(Control::Label1, question.Text);
    for (std::size_t i = 0; i < OptionControls.size(); ++i) {
        window_.SetCaption(OptionControls[i], question.Options[i]);
    }
}

void Quiz::Check() {
    // A Check after a warning belongs to a position already counted. Counting it again would push
    // CheckCount past CurrentNumber, and the answer would be dropped below as a repeat.
    if (run_.PendingWarnings == 0) {
        ++run_.CheckCount;
    }
    // Before Start, or a second Check on an accepted answer: nothing to grade.
    if (run_.CheckCount > run_.CurrentNumber) {
        run_.CheckCount = run_.CurrentNumber;
        return;
    }
    std::array<bool, OptionControls.size()> selected{};
    std::ranges::transform(OptionControls, selected.begin(),
                           [this](Control option) { return window_.Value(option); });
    if (std::ranges::none_of(selected, std::identity{})) {
        window_.ShowMessage(ChooseAnswerMessage);
        // Raised only after the message is dismissed, so the count is still unchanged while the
        // message is up.
        ++run_.PendingWarnings;
        return;
    }
    const Question& question = QuestionBank::Row(run_.QuestionAt(run_.CurrentNumber));
    // The subtraction turns the key into an index from 0, so Option2 gives 1. It relies on the
    // four options standing next to each other in Control, in the order of OptionControls.
    if (!selected[IndexOf(question.KeyOption) - IndexOf(Control::Option1)]) {
        ++run_.ErrorCount;
    }
    window_.SetCaption(Control::Label4, std::to_string(run_.ErrorCount));
    window_.SetCaption(Control::Label7, AnswerAcceptedCaption);
    run_.PendingWarnings = 0;
}

// The count alone is not enough: a Check that only warned has already brought CheckCount up to
// CurrentNumber, and PendingWarnings is what still holds the pupil back.
bool Quiz::AnswerUnchecked() const {
    return run_.PendingWarnings != 0 || run_.CheckCount < run_.CurrentNumber;
}

void Quiz::Next() {
    // Only positions 1 to 13 have a next question. The window takes the Next button away at
    // position 14; this keeps position 15 unreachable whatever invokes the action.
    if (run_.CurrentNumber < 1 || run_.CurrentNumber >= QuestionCount) {
        return;
    }
    window_.SetVisible(Control::Command1, false);
    window_.SetVisible(Control::Command4, true);
    window_.SetCaption(Control::Label7, "");
    // The caption is cleared before this test, so a refused Next also leaves Label7 empty.
    if (AnswerUnchecked()) {
        window_.ShowMessage(PressCheckMessage);
        return;
    }
    for (const Control option : OptionControls) {
        window_.ClearValue(option);
    }
    ++run_.CurrentNumber;
    window_.SetCaption(Control::Label6, std::to_string(run_.CurrentNumber));
    if (run_.CurrentNumber == QuestionCount) {
        window_.Move(Control::Command4, ParkedPosition);
    }
    ShowQuestion();
}

void Quiz::Exit() {
    if (AnswerUnchecked()) {
        window_.ShowMessage(PressCheckMessage);
        return;
    }
    // At position 14 the first accepted Exit only shows the notice; the second finds FinishNotices
    // at 1 and ends the program.
    if (run_.FinishNotices == 0 && run_.CurrentNumber == QuestionCount) {
        window_.ShowMessage(ShowTeacherMessage);
        ++run_.FinishNotices;
        return;
    }
    window_.EndProgram();
}

}  // namespace quiz
