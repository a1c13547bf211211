// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of random sequences of what a pupil can do to the real window — clicks on the
// buttons and answers, and the keys Tab, Space, the arrows, Enter and Escape — each step checked
// against a small reference model of the test and against the invariants that must hold
// whatever is pressed. SEQUENCE_SEEDS=FIRST-LAST says which sequences to run; a failing one
// prints its seed, and SEQUENCE_SEEDS=n-n replays just that one, printing every step.

#include <QSignalSpy>
#include <QTest>
#include <cstdio>
#include <memory>
#include <random>

#include "quiz/texts.h"
#include "tests/support/scripted_random.h"
#include "tests/ui/message_box_closer.h"
#include "tests/ui/real_window_driver.h"
#include "ui/application_setup.h"
#include "ui/form1.h"
#include "ui/to_qt.h"

using quiz::Control;
using testing_support::WindowReader;

namespace {

using ui::toQString;

// The test as the pupil and the teacher know it, written from the rules of the game rather
// than from the program's bookkeeping.
struct Model {
    bool started = false;
    int position = 0;
    int errors = 0;
    int acceptedPositions = 0;
    bool answerAccepted = false;
    bool noticeGiven = false;
    bool ended = false;
    std::optional<Control> selected;
    QString status;
    QString message;  // the message this step is expected to show

    [[nodiscard]] bool nextReachable() const { return started && position < quiz::QuestionCount; }
    // On screen and so within reach: the parked Next button is hidden as well as out of view.
    [[nodiscard]] bool reachable(Control button) const {
        switch (button) {
            case Control::Command1:
                return !started;
            case Control::Command4:
                return nextReachable();
            default:
                return true;
        }
    }
    void press(Control button, Control keyOnScreen) {
        if (!reachable(button)) {
            return;
        }
        switch (button) {
            case Control::Command1:
                started = true;
                position = 1;
                selected.reset();
                status.clear();
                break;
            case Control::Command2:
                check(keyOnScreen);
                break;
            case Control::Command3:
                exit();
                break;
            case Control::Command4:
                next();
                break;
            default:
                break;
        }
    }

    void check(Control key) {
        if (!started || answerAccepted) {
            return;
        }
        if (!selected) {
            message = toQString(quiz::ChooseAnswerMessage);
            return;
        }
        errors += *selected == key ? 0 : 1;
        ++acceptedPositions;
        answerAccepted = true;
        status = toQString(quiz::AnswerAcceptedCaption);
    }

    void next() {
        status.clear();
        if (!answerAccepted) {
            message = toQString(quiz::PressCheckMessage);
            return;
        }
        ++position;
        answerAccepted = false;
        selected.reset();
    }

    void exit() {
        if (started && !answerAccepted) {
            message = toQString(quiz::PressCheckMessage);
        } else if (position == quiz::QuestionCount && !noticeGiven) {
            message = toQString(quiz::ShowTeacherMessage);
            noticeGiven = true;
        } else {
            ended = true;
        }
    }
};

enum class Input {
    ClickCommand1,
    ClickCommand2,
    ClickCommand3,
    ClickCommand4,
    ClickOption,
    Tab,
    Backtab,
    Space,
    Up,
    Down,
    Left,
    Right,
    Enter,
    Return,
    Escape,
    CloseWindow,
};

const char* nameOf(Input input) {
    static const char* const kNames[] = {"click Command1", "click Command2", "click Command3",
                                         "click Command4", "click option",   "Tab",
                                         "Backtab",        "Space",          "Up",
                                         "Down",           "Left",           "Right",
                                         "Enter",          "Return",         "Escape",
                                         "close window"};
    return kNames[static_cast<int>(input)];
}

Qt::Key keyOf(Input input) {
    switch (input) {
        case Input::Tab:
            return Qt::Key_Tab;
        case Input::Backtab:
            return Qt::Key_Backtab;
        case Input::Space:
            return Qt::Key_Space;
        case Input::Up:
            return Qt::Key_Up;
        case Input::Down:
            return Qt::Key_Down;
        case Input::Left:
            return Qt::Key_Left;
        case Input::Right:
            return Qt::Key_Right;
        case Input::Enter:
            return Qt::Key_Enter;
        case Input::Return:
            return Qt::Key_Return;
        default:
            return Qt::Key_Escape;
    }
}

std::optional<Control> buttonOf(Input input) {
    switch (input) {
        case Input::ClickCommand1:
            return Control::Command1;
        case Input::ClickCommand2:
            return Control::Command2;
        case Input::ClickCommand3:
            return Control::Command3;
        case Input::ClickCommand4:
            return Control::Command4;
        default:
            return std::nullopt;
    }
}

struct Outcome {
    bool reachedTheNotice = false;
    QString failure;  // empty when the sequence held
};

class Sequence {
public:
    Sequence(std::uint32_t seed, bool verbose)
        : rng_(seed), random_(seed), form_(random_), reader_(form_), verbose_(verbose) {}

    Outcome run(int steps);

private:
    Input draw();
    void perform(Input input);
    [[nodiscard]] QString compare(const QStringList& seen) const;
    [[nodiscard]] Control controlOf(const QWidget* widget) const;

    std::mt19937 rng_;
    testing_support::SeededRandom random_;
    ui::Form1 form_;
    WindowReader reader_;
    Model model_;
    bool verbose_;
};

Input Sequence::draw() {
    // Weighted towards getting on with the test, so that many sequences reach its end.
    const bool last = model_.position == quiz::QuestionCount;
    std::discrete_distribution<int> pick(
        {3, 16, last ? 8.0 : 0.25, 16, 22, 8, 3, 10, 4, 4, 2, 2, 2, 2, 2, 0.05});
    return static_cast<Input>(pick(rng_));
}

Control Sequence::controlOf(const QWidget* widget) const {
    for (std::size_t i = 0; i < quiz::ControlCount; ++i) {
        const auto control = static_cast<Control>(i);
        if (form_.control(control) == widget) {
            return control;
        }
    }
    return Control::Label1;  // the window itself, or a widget that is no control
}

void Sequence::perform(Input input) {
    QWidget* focus = QApplication::focusWidget();
    const Control focused = controlOf(focus);
    const Control key = reader_.keyOnScreen();

    if (const std::optional<Control> button = buttonOf(input)) {
        // Only what is on screen can be clicked; the Next button, hidden or parked, is clicked
        // all the same, to show that it takes no click.
        if (model_.reachable(*button) || *button == Control::Command4) {
            model_.press(*button, key);
            QTest::mouseClick(form_.control(*button), Qt::LeftButton);
        }
        return;
    }
    switch (input) {
        case Input::ClickOption: {
            if (!model_.started) {
                return;
            }
            const Control option =
                quiz::OptionControls[std::uniform_int_distribution<std::size_t>(0, 3)(rng_)];
            model_.selected = option;
            testing_support::clickOption(*reader_.option(option));
            return;
        }
        case Input::CloseWindow:
            model_.ended = true;
            form_.close();
            return;
        default:
            break;
    }

    QTest::keyClick(focus != nullptr ? focus : &form_, keyOf(input));
    if (input == Input::Space) {
        if (quiz::IsOption(focused)) {
            model_.selected = focused;
        } else if (quiz::IsCommand(focused)) {
            model_.press(focused, key);
        }
    } else if (quiz::IsOption(focused) && input >= Input::Up && input <= Input::Right) {
        // An arrow on an answer moves to the neighbouring answer and selects it.
        const Control now = controlOf(QApplication::focusWidget());
        if (quiz::IsOption(now) && now != focused) {
            model_.selected = now;
        }
    }
}

QString Sequence::compare(const QStringList& seen) const {
    const quiz::TestRun& run = form_.testRun();
    const QStringList expected =
        model_.message.isEmpty() ? QStringList{} : QStringList{model_.message};
    if (seen != expected) {
        return "messages " + seen.join('|') + " where " + expected.join('|') + " was due";
    }
    if (model_.ended) {
        return {};  // the window is gone; run() checks that it went
    }
    if (run.CurrentNumber > quiz::QuestionCount || reader_.text(Control::Label6) == "15") {
        return "past the last position";
    }
    if (run.ErrorCount > model_.acceptedPositions) {
        return "more errors than accepted answers";
    }
    const QString position = model_.started ? QString::number(model_.position) : QString();
    const QString errors =
        model_.acceptedPositions > 0 ? QString::number(model_.errors) : QString();
    if (reader_.text(Control::Label6) != position || run.CurrentNumber != model_.position) {
        return "position " + reader_.text(Control::Label6) + " where " + position + " was due";
    }
    if (reader_.text(Control::Label4) != errors || run.ErrorCount != model_.errors) {
        return "errors " + reader_.text(Control::Label4) + " where " + errors + " was due";
    }
    if (reader_.text(Control::Label7) != model_.status) {
        return "status line " + reader_.text(Control::Label7);
    }
    if (reader_.widget(Control::Command1)->isVisible() != model_.reachable(Control::Command1) ||
        reader_.widget(Control::Command4)->isVisible() != model_.reachable(Control::Command4) ||
        reader_.reachable(Control::Command4) != model_.nextReachable() ||
        reader_.reachable(Control::Picture1) != !model_.started) {
        return "buttons shown or reachable not as due";
    }
    for (const Control option : quiz::OptionControls) {
        if (reader_.option(option)->isVisible() != model_.started) {
            return "options shown not as due";
        }
    }
    if (reader_.selected() != model_.selected) {
        return "selection not as due";
    }
    if (const QWidget* focus = QApplication::focusWidget();
        focus != nullptr &&
        (!focus->isVisible() || !focus->isEnabled() || focus->focusPolicy() == Qt::NoFocus ||
         !WindowReader::inView(*focus))) {
        return "focus on a control out of reach: " + focus->objectName();
    }
    return {};
}

Outcome Sequence::run(int steps) {
    QSignalSpy ended(&form_, &ui::Form1::programEnded);
    form_.show();
    QApplication::setActiveWindow(&form_);
    if (!QTest::qWaitForWindowActive(&form_)) {
        return {false, "the window did not become active"};
    }
    testing_support::MessageBoxCloser closer(5000, 0);
    closer.whileOpen = [this](QMessageBox&) {
        // Clicks on the window meanwhile go nowhere: the message is modal. They are sent the way
        // the display sends them, through the window, where modality applies.
        for (const Control button : {Control::Command2, Control::Command3}) {
            const QWidget* w = form_.control(button);
            QTest::mouseClick(form_.windowHandle(), Qt::LeftButton, {},
                              w->mapTo(&form_, w->rect().center()));
        }
    };
    closer.dismiss = [this](QMessageBox& box) {
        switch (std::uniform_int_distribution<int>(0, 4)(rng_)) {
            case 0:
                QTest::keyClick(&box, Qt::Key_Return);
                break;
            case 1:
                QTest::keyClick(&box, Qt::Key_Escape);
                break;
            case 2:
                QTest::keyClick(&box, Qt::Key_Space);
                break;
            case 3:
                box.reject();
                break;
            default:
                box.button(QMessageBox::Ok)->click();
                break;
        }
    };

    Outcome outcome;
    for (int step = 0; step < steps && !model_.ended; ++step) {
        const Input input = draw();
        model_.message.clear();
        closer.clearSeen();
        closer.run([&] { perform(input); });
        if (form_.isVisible() && QApplication::activeWindow() != &form_) {
            // A window manager hands the activation back once a box closes.
            QApplication::setActiveWindow(&form_);
        }
        QStringList seen;
        for (const testing_support::SeenMessage& message : closer.seen()) {
            seen << message.text;
        }
        if (verbose_) {
            qInfo("step %d: %s -> position %d, errors %d, focus %s", step, nameOf(input),
                  form_.testRun().CurrentNumber, form_.testRun().ErrorCount,
                  QApplication::focusWidget() != nullptr
                      ? qPrintable(QApplication::focusWidget()->objectName())
                      : "none");
        }
        outcome.failure =
            closer.timedOut() ? QStringLiteral("a message box stayed open") : compare(seen);
        if (!outcome.failure.isEmpty()) {
            outcome.failure =
                QString("step %1 (%2): %3").arg(step).arg(nameOf(input), outcome.failure);
            return outcome;
        }
        outcome.reachedTheNotice = outcome.reachedTheNotice || model_.noticeGiven;
    }
    if ((ended.count() == 1) != model_.ended || form_.isVisible() == model_.ended) {
        outcome.failure = "the program did not end as due";
    }
    return outcome;
}

}  // namespace

class SequenceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::setUpApplication(); }

    void randomSequencesHold() {
        constexpr int kSteps = 400;
        const Seeds seeds = seedsToRun();
        QVERIFY2(seeds.first >= 1 && seeds.last >= seeds.first,
                 "SEQUENCE_SEEDS is FIRST-LAST, from 1 up");
        const bool replay = seeds.first == seeds.last;
        int reachedTheNotice = 0;
        for (std::uint32_t seed = seeds.first; seed <= seeds.last; ++seed) {
            Sequence sequence(seed, replay);
            const Outcome outcome = sequence.run(kSteps);
            if (!outcome.failure.isEmpty()) {
                QFAIL(qPrintable(QString("seed %1, %2 (replay with SEQUENCE_SEEDS=%1-%1)")
                                     .arg(seed)
                                     .arg(outcome.failure)));
            }
            reachedTheNotice += outcome.reachedTheNotice ? 1 : 0;
        }
        const auto count = static_cast<int>(seeds.last - seeds.first + 1);
        // Past QtTest's cap on messages, so that a summary of the shards can always find it.
        std::printf("ran %d sequences, seeds %u-%u; %d reached the teacher notice\n", count,
                    seeds.first, seeds.last, reachedTheNotice);
        std::fflush(stdout);
        // The sequences must get to the end of the test often enough to try it there.
        if (!replay) {
            QVERIFY2(reachedTheNotice >= count / 20, qPrintable(QString::number(reachedTheNotice)));
        }
    }

private:
    struct Seeds {
        std::uint32_t first = 1;
        std::uint32_t last = 200;
    };

    // SEQUENCE_SEEDS=FIRST-LAST picks the sequences, one shard of a larger run; a single seed
    // replays one sequence, printing every step.
    static Seeds seedsToRun() {
        const QByteArray range = qgetenv("SEQUENCE_SEEDS");
        if (range.isEmpty()) {
            return {};
        }
        const QList<QByteArray> ends = range.split('-');
        return {ends.front().toUInt(), ends.back().toUInt()};
    }
};

QTEST_MAIN(SequenceTest)
#include "sequence_test.moc"
