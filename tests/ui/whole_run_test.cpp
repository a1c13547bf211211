// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <set>

#include "tests/support/scripted_random.h"
#include "tests/ui/message_box_closer.h"
#include "tests/ui/real_window_driver.h"
#include "ui/application_setup.h"
#include "ui/form1.h"

using quiz::Control;
using testing_support::MessageBoxCloser;
using testing_support::WindowReader;

namespace {

// A run whose questions come in a shuffled but known order, in the second answer layout.
testing_support::ScriptedRandom knownRun() {
    return testing_support::ScriptedRun({7, 2, 12, 5, 14, 1, 9, 3, 11, 8, 4, 13, 6, 10}, 0.3);
}

// Answered wrongly at these positions.
const std::set<int> kWrongAt{2, 5, 6, 11, 14};

Control answerFor(const WindowReader& window, int position) {
    const Control key = window.keyOnScreen();
    if (!kWrongAt.contains(position)) {
        return key;
    }
    return key == Control::Option4 ? Control::Option3 : Control::Option4;
}

}  // namespace

class WholeRunTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::setUpApplication(); }
    void init();
    void cleanup() { form_.reset(); }

    void withTheMouse();
    void withTheKeyboard();

private:
    // Runs an action and returns the texts of the boxes it showed, each checked for its form.
    QStringList messagesOf(const std::function<void()>& action, MessageBoxCloser& closer);
    void expectOneMessage(const std::function<void()>& action, const QString& text);
    void pressKey(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // Tabs on until the focus is on the control; fails if it is not reached in a full round.
    void tabTo(Control control);
    void chooseWithArrows(Control option);

    testing_support::ScriptedRandom random_ = knownRun();
    std::unique_ptr<ui::Form1> form_;
    std::unique_ptr<WindowReader> window_;
};

void WholeRunTest::init() {
    random_ = knownRun();
    form_ = std::make_unique<ui::Form1>(random_);
    window_ = std::make_unique<WindowReader>(*form_);
    form_->show();
    QApplication::setActiveWindow(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

QStringList WholeRunTest::messagesOf(const std::function<void()>& action,
                                     MessageBoxCloser& closer) {
    closer.clearSeen();
    closer.run(action);
    // A window manager hands the activation back to the window once a box closes; the
    // offscreen platform has none.
    if (form_->isVisible() && QApplication::activeWindow() != form_.get()) {
        QApplication::setActiveWindow(form_.get());
    }
    QStringList texts;
    for (const testing_support::SeenMessage& seen : closer.seen()) {
        texts << seen.text;
        if (seen.title != QStringLiteral("Внимание!") || seen.icon != QMessageBox::Question ||
            seen.buttonCount != 1 || !seen.onlyOk || seen.modality != Qt::WindowModal) {
            texts << QStringLiteral("(a box not in the designed form)");
        }
    }
    if (closer.timedOut()) {
        texts << QStringLiteral("(a box left open)");
    }
    return texts;
}

void WholeRunTest::expectOneMessage(const std::function<void()>& action, const QString& text) {
    MessageBoxCloser closer;
    QCOMPARE(messagesOf(action, closer), QStringList{text});
}

void WholeRunTest::tabTo(Control control) {
    for (int press = 0; press < 12 && QApplication::focusWidget() != window_->widget(control);
         ++press) {
        pressKey(Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), window_->widget(control));
}

void WholeRunTest::chooseWithArrows(Control option) {
    // Into the group, then up or down until the wanted answer is the selected one.
    for (int press = 0;
         press < 12 && qobject_cast<QRadioButton*>(QApplication::focusWidget()) == nullptr;
         ++press) {
        pressKey(Qt::Key_Tab);
    }
    QVERIFY(qobject_cast<QRadioButton*>(QApplication::focusWidget()) != nullptr);
    for (int press = 0; press < 8 && window_->selected() != option; ++press) {
        const bool below = window_->widget(option)->y() > QApplication::focusWidget()->y();
        pressKey(below ? Qt::Key_Down : Qt::Key_Up);
    }
    QCOMPARE(window_->selected(), std::optional<Control>(option));
}

void WholeRunTest::withTheMouse() {
    QSignalSpy ended(form_.get(), &ui::Form1::programEnded);
    QTest::mouseClick(window_->widget(Control::Command1), Qt::LeftButton);
    int errors = 0;
    for (int position = 1; position <= quiz::QuestionCount; ++position) {
        QCOMPARE(window_->text(Control::Label6), QString::number(position));
        QCOMPARE(window_->selected(), std::nullopt);
        if (position == 1) {
            expectOneMessage(
                [&] { QTest::mouseClick(window_->widget(Control::Command2), Qt::LeftButton); },
                QStringLiteral("Выберите ответ"));
        }
        const Control answer = answerFor(*window_, position);
        testing_support::clickOption(*window_->option(answer));
        QCOMPARE(window_->selected(), std::optional<Control>(answer));
        if (position == 3) {
            expectOneMessage(
                [&] { QTest::mouseClick(window_->widget(Control::Command4), Qt::LeftButton); },
                QStringLiteral("Нажмите кнопку ПРОВЕРИТЬ"));
            QCOMPARE(window_->selected(), std::optional<Control>(answer));
        }
        QTest::mouseClick(window_->widget(Control::Command2), Qt::LeftButton);
        errors += kWrongAt.contains(position) ? 1 : 0;
        QCOMPARE(window_->text(Control::Label4), QString::number(errors));
        QCOMPARE(window_->text(Control::Label7), QStringLiteral("Ответ принят"));
        if (position < quiz::QuestionCount) {
            QVERIFY(window_->reachable(Control::Command4));
            QTest::mouseClick(window_->widget(Control::Command4), Qt::LeftButton);
        }
    }
    QCOMPARE(window_->text(Control::Label6), QStringLiteral("14"));
    QVERIFY(!window_->reachable(Control::Command4));
    QCOMPARE(form_->testRun().ErrorCount, static_cast<int>(kWrongAt.size()));

    expectOneMessage([&] { QTest::mouseClick(window_->widget(Control::Command3), Qt::LeftButton); },
                     QStringLiteral("Покажите результат учителю"));
    QVERIFY(form_->isVisible());
    QCOMPARE(window_->text(Control::Label4), QStringLiteral("5"));
    QCOMPARE(ended.count(), 0);

    MessageBoxCloser closer;
    QCOMPARE(
        messagesOf([&] { QTest::mouseClick(window_->widget(Control::Command3), Qt::LeftButton); },
                   closer),
        QStringList{});
    QCOMPARE(ended.count(), 1);
    QVERIFY(!form_->isVisible());
}

void WholeRunTest::withTheKeyboard() {
    QSignalSpy ended(form_.get(), &ui::Form1::programEnded);
    QCOMPARE(QApplication::focusWidget(), window_->widget(Control::Command1));
    pressKey(Qt::Key_Space);
    QCOMPARE(form_->testRun().CurrentNumber, 1);
    int errors = 0;
    for (int position = 1; position <= quiz::QuestionCount; ++position) {
        QCOMPARE(window_->text(Control::Label6), QString::number(position));
        chooseWithArrows(answerFor(*window_, position));
        tabTo(Control::Command2);
        pressKey(Qt::Key_Space);
        errors += kWrongAt.contains(position) ? 1 : 0;
        QCOMPARE(window_->text(Control::Label4), QString::number(errors));
        if (position < quiz::QuestionCount) {
            tabTo(Control::Command4);
            pressKey(Qt::Key_Space);
        }
    }
    // The parked Next button is out of the Tab walk at the last question.
    for (int press = 0; press < 6; ++press) {
        pressKey(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != window_->widget(Control::Command4));
    }
    tabTo(Control::Command3);
    MessageBoxCloser closer;
    closer.dismiss = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Space); };
    QCOMPARE(messagesOf([&] { pressKey(Qt::Key_Space); }, closer),
             QStringList{QStringLiteral("Покажите результат учителю")});
    QCOMPARE(ended.count(), 0);
    QCOMPARE(QApplication::focusWidget(), window_->widget(Control::Command3));
    pressKey(Qt::Key_Space);
    QCOMPARE(ended.count(), 1);
}

QTEST_MAIN(WholeRunTest)
#include "whole_run_test.moc"
