#include "quiz.h"

#include <algorithm>
#include <string>

#include "draws.h"
#include "texts.h"

namespace quiz {
namespace {

constexpr Rgb kOptionBackColor{192, 192, 255};

}  // namespace

void Quiz::Start() {
    window_.Move(Control::Picture1, ParkedPosition);
    for (const Control option : {Control::Option1, Control::Option2, Control::Option3}) {
        window_.SetBackColor(option, kOptionBackColor);
    }
    window_.SetCaption(Control::Label8, kQuestionTotalCaption);
    window_.SetVisible(Control::Command1, false);
    window_.SetVisible(Control::Command4, true);
    DrawQuestionOrder(run_, random_);
    window_.SetCaption(Control::Label7, "");
    MoveOptionsInto(DrawAnswerLayout(random_));
    window_.SetCaption(Control::Frame1, kFrameCaption);
    for (const Control option : kOptions) {
        window_.SetVisible(option, true);
    }
    for (const Control option : kOptions) {
        window_.ClearValue(option);
    }
    run_.CurrentNumber = 1;
    window_.SetCaption(Control::Label6, std::to_string(run_.CurrentNumber));
    ShowQuestion();
}

void Quiz::MoveOptionsInto(const AnswerLayout& layout) {
    // The top slot's option stays where it was designed; the others move in slot order.
    for (std::size_t slot = 1; slot < layout.BySlot.size(); ++slot) {
        window_.Move(layout.BySlot[slot], {kMovedOptionLeft, SlotTops[slot]});
    }
}

void Quiz::ShowQuestion() {
    const Question& question = QuestionBank::Row(run_.QuestionAt(run_.CurrentNumber));
    window_.SetCaption(Control::Label1, question.Text);
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        window_.SetCaption(kOptions[i], question.Options[i]);
    }
}

void Quiz::Check() {
    if (run_.PendingWarnings == 0) {
        ++run_.CheckCount;
    }
    // Before Start, or a second Check on an accepted answer: nothing to grade.
    if (run_.CheckCount > run_.CurrentNumber) {
        run_.CheckCount = run_.CurrentNumber;
        return;
    }
    std::array<bool, kOptions.size()> selected{};
    std::ranges::transform(kOptions, selected.begin(),
                           [this](Control option) { return window_.Value(option); });
    if (std::ranges::none_of(selected, std::identity{})) {
        window_.ShowMessage(kChooseAnswerMessage);
        ++run_.PendingWarnings;
        return;
    }
    const Question& question = QuestionBank::Row(run_.QuestionAt(run_.CurrentNumber));
    if (!selected[indexOf(question.KeyOption) - indexOf(Control::Option1)]) {
        ++run_.ErrorCount;
    }
    window_.SetCaption(Control::Label4, std::to_string(run_.ErrorCount));
    window_.SetCaption(Control::Label7, kAnswerAcceptedCaption);
    run_.PendingWarnings = 0;
}

bool Quiz::AnswerUnchecked() const {
    return run_.PendingWarnings != 0 || run_.CheckCount < run_.CurrentNumber;
}

void Quiz::Next() {
    // Only positions 1 to 13 have a next question. The window takes the Next button away at
    // position 14; this keeps position 15 unreachable whatever invokes the action.
    if (run_.CurrentNumber < 1 || run_.CurrentNumber >= kQuestionCount) {
        return;
    }
    window_.SetVisible(Control::Command1, false);
    window_.SetVisible(Control::Command4, true);
    window_.SetCaption(Control::Label7, "");
    if (AnswerUnchecked()) {
        window_.ShowMessage(kPressCheckMessage);
        return;
    }
    for (const Control option : kOptions) {
        window_.ClearValue(option);
    }
    ++run_.CurrentNumber;
    window_.SetCaption(Control::Label6, std::to_string(run_.CurrentNumber));
    if (run_.CurrentNumber == kQuestionCount) {
        window_.Move(Control::Command4, ParkedPosition);
    }
    ShowQuestion();
}

void Quiz::Exit() {
    if (AnswerUnchecked()) {
        window_.ShowMessage(kPressCheckMessage);
        return;
    }
    if (run_.FinishNotices == 0 && run_.CurrentNumber == kQuestionCount) {
        window_.ShowMessage(kShowTeacherMessage);
        ++run_.FinishNotices;
        return;
    }
    window_.EndProgram();
}

}  // namespace quiz
