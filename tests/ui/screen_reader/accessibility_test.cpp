// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "tests/support/scripted_random.h"
#include "tests/ui/message_box_closer.h"
#include "tests/ui/real_window_driver.h"
#include "ui/application_setup.h"
#include "ui/form1.h"
#include "ui/screen_reader/announcer.h"

using quiz::Control;

namespace {

QString nameOf(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

QAccessible::Role roleOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->role();
}

bool announced(QWidget* widget) {
    return !QAccessible::queryAccessibleInterface(widget)->state().invisible;
}

void click(ui::Form1& form, Control control) {
    static_cast<QAbstractButton*>(form.control(control))->click();
}

// The answers from the top of the screen down.
QList<QWidget*> answersShown(const ui::Form1& form) {
    QList<QWidget*> answers;
    for (const Control option : quiz::OptionControls) {
        answers.append(form.control(option));
    }
    std::ranges::sort(answers, {}, &QWidget::y);
    return answers;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::setUpApplication(); }

    void theWindowIsADialog() {
        testing_support::ScriptedRandom random = testing_support::OrderedRun();
        ui::Form1 form(random);
        form.show();
        QCOMPARE(roleOf(&form), QAccessible::Dialog);
        QCOMPARE(nameOf(&form), QStringLiteral("Ведознай"));
    }

    void answersAreReadInTheirScreenOrder_data() {
        QTest::addColumn<double>("layoutDraw");
        for (const double draw : {0.1, 0.3, 0.6, 0.9}) {
            QTest::addRow("layout draw %.1f", draw) << draw;
        }
    }

    void answersAreReadInTheirScreenOrder() {
        QFETCH(double, layoutDraw);
        testing_support::ScriptedRandom random = testing_support::OrderedRun(layoutDraw);
        ui::Form1 form(random);
        form.show();
        static_cast<QAbstractButton*>(form.control(Control::Command1))->click();
        QAccessibleInterface* frame =
            QAccessible::queryAccessibleInterface(form.control(Control::Frame1));
        QCOMPARE(frame->childCount(), 4);
        int lastTop = -1;
        for (int i = 0; i < frame->childCount(); ++i) {
            const int top = frame->child(i)->rect().top();
            QVERIFY2(top > lastTop, qPrintable(frame->child(i)->text(QAccessible::Name)));
            lastTop = top;
        }
    }

    // Qt kept the answers' Tab stop where the focus last was: after Next, where the previous
    // question's choice had been.
    void tabEntersAtTheChosenElseTheTopAnswer_data() { answersAreReadInTheirScreenOrder_data(); }
    void tabEntersAtTheChosenElseTheTopAnswer() {
        QFETCH(double, layoutDraw);
        testing_support::ScriptedRandom random = testing_support::OrderedRun(layoutDraw);
        ui::Form1 form(random);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        click(form, Control::Command1);
        const QList<QWidget*> answers = answersShown(form);
        const auto tabFromNext = [&form] {
            form.control(Control::Command4)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            return QApplication::focusWidget();
        };
        QCOMPARE(tabFromNext(), answers[0]);
        // Chosen by the arrow keys: the third from the top.
        QTest::keyClick(answers[0], Qt::Key_Down);
        QTest::keyClick(answers[1], Qt::Key_Down);
        QCOMPARE(tabFromNext(), answers[2]);
        click(form, Control::Command2);
        click(form, Control::Command4);
        QCOMPARE(tabFromNext(), answers[0]);
        // Tab leaves the answers from whichever has the focus.
        answers[3]->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(answers[3], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.control(Control::Command2));
    }

    // At the last question the Next button goes from under the keyboard. The keyboard goes on to
    // where one Tab from Next goes, the top answer, but only once the question has been told and
    // the answers are the question's: a screen reader read that answer, and then the question.
    void theKeyboardLeavesTheGoneNextOnceTheQuestionIsTold() {
        testing_support::ScriptedRandom random = testing_support::OrderedRun();
        ui::Form1 form(random);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        click(form, Control::Command1);
        auto* next = static_cast<QAbstractButton*>(form.control(Control::Command4));
        for (int position = 1; position < quiz::QuestionCount; ++position) {
            testing_support::clickOption(
                *static_cast<QRadioButton*>(form.control(Control::Option1)));
            click(form, Control::Command2);
            if (position < quiz::QuestionCount - 1) {
                next->click();
            }
        }
        next->setFocus(Qt::TabFocusReason);
        auto* announcement = form.findChild<ui::Announcement*>();
        // What a screen reader would read as the keyboard comes: the last thing told, and the
        // control that has the keyboard.
        QStringList heard;
        const QMetaObject::Connection listening =
            connect(qApp, &QApplication::focusChanged, this, [&](QWidget* /*old*/, QWidget* now) {
                heard << (announced(announcement) ? nameOf(announcement) : QString())
                      << (now != nullptr ? nameOf(now) : QString());
            });
        QTest::keyClick(next, Qt::Key_Space);
        disconnect(listening);
        QCOMPARE(form.testRun().CurrentNumber, quiz::QuestionCount);
        QVERIFY(!next->isVisible());
        QWidget* top = answersShown(form)[0];
        QCOMPARE(QApplication::focusWidget(), top);
        QCOMPARE(heard, QStringList({nameOf(form.control(Control::Label1)) +
                                         QStringLiteral(" Вопрооос: 14 из 14"),
                                     nameOf(top)}));
    }

    // A group box is the label of every button in it, and Orca said its caption again at every
    // arrow key; the frame is a grouping named by its caption, and labels no answer.
    void theFrameGroupsTheAnswersWithoutLabellingThem() {
        testing_support::ScriptedRandom random = testing_support::OrderedRun();
        ui::Form1 form(random);
        form.show();
        click(form, Control::Command1);
        QCOMPARE(roleOf(form.control(Control::Frame1)), QAccessible::Grouping);
        QCOMPARE(nameOf(form.control(Control::Frame1)),
                 QStringLiteral("Выберите ответ (изменения вносите до ПРОВЕРКИ)"));
        for (const Control option : quiz::OptionControls) {
            QAccessibleInterface* answer =
                QAccessible::queryAccessibleInterface(form.control(option));
            QVERIFY(answer->relations(QAccessible::Label).isEmpty());
            QCOMPARE(answer->parent()->object(), form.control(Control::Frame1));
        }
    }

    // What a screen reader is told as it appears, while the pupil stays where they are.
    void eachQuestionAndCheckAreAnnounced() {
        testing_support::ScriptedRandom random = testing_support::OrderedRun();
        ui::Form1 form(random);
        form.show();
        auto* announcement = form.findChild<ui::Announcement*>();
        QVERIFY(announcement != nullptr);
        QCOMPARE(roleOf(announcement), QAccessible::Notification);
        QVERIFY(!announced(announcement));
        click(form, Control::Command1);
        QVERIFY(announced(announcement));
        QCOMPARE(nameOf(announcement),
                 QStringLiteral("Какой тип принтера целесообразно использовать для печати "
                                "финансовых документов? Вопрооос: 1 из 14"));
        testing_support::clickOption(*static_cast<QRadioButton*>(form.control(Control::Option1)));
        QCOMPARE(nameOf(announcement).right(7), QStringLiteral("1 из 14"));
        click(form, Control::Command2);
        QCOMPARE(nameOf(announcement), QStringLiteral("Ответ принят. Ощибок: 1"));
        click(form, Control::Command4);
        QCOMPARE(nameOf(announcement),
                 QStringLiteral("Какое устройство компьютера может оказывать вредное воздействие "
                                "на человека? Вопрооос: 2 из 14"));
        // Nothing of it is seen: no size, out of the window.
        QVERIFY(!form.rect().intersects(announcement->geometry()));
        QVERIFY(announcement->size().isEmpty());
    }

    // An empty label, and the question and frame under the splash picture, are passed by.
    void emptyAndCoveredControlsAreNotAnnounced() {
        testing_support::ScriptedRandom random = testing_support::OrderedRun();
        ui::Form1 form(random);
        form.show();
        for (const Control control : {Control::Label1, Control::Label4, Control::Label6,
                                      Control::Label7, Control::Label8, Control::Frame1}) {
            QVERIFY2(!announced(form.control(control)), quiz::NameOf(control).data());
        }
        QVERIFY(announced(form.control(Control::Label5)));
        click(form, Control::Command1);
        for (const Control control :
             {Control::Label1, Control::Label6, Control::Label8, Control::Frame1}) {
            QVERIFY2(announced(form.control(control)), quiz::NameOf(control).data());
        }
        QVERIFY(!announced(form.control(Control::Label4)));
        QVERIFY(!announced(form.control(Control::Label7)));
        testing_support::clickOption(*static_cast<QRadioButton*>(form.control(Control::Option1)));
        click(form, Control::Command2);
        QVERIFY(announced(form.control(Control::Label4)));
        QVERIFY(announced(form.control(Control::Label7)));
        click(form, Control::Command4);
        QVERIFY(!announced(form.control(Control::Label7)));
    }

    void controlsOutOfViewAreNotAnnounced() {
        testing_support::ScriptedRandom random = testing_support::OrderedRun();
        ui::Form1 form(random);
        form.show();
        const auto showing = [&](Control control) {
            return !QAccessible::queryAccessibleInterface(form.control(control))->state().invisible;
        };
        QVERIFY(showing(Control::Picture1));
        QVERIFY(!showing(Control::Command4));
        static_cast<QAbstractButton*>(form.control(Control::Command1))->click();
        QVERIFY(!showing(Control::Picture1));
        QVERIFY(showing(Control::Command4));
        QVERIFY(showing(Control::Option1));
        // Moved back into view, it is announced again.
        form.quizWindow().Move(Control::Picture1, {240, 960});
        QVERIFY(showing(Control::Picture1));
        form.quizWindow().Move(Control::Command4, quiz::ParkedPosition);
        QVERIFY(!showing(Control::Command4));
        form.quizWindow().Move(Control::Command4, {2880, 4920});
        QVERIFY(showing(Control::Command4));
    }

    void everyControlHasANameAtOpenAndDuringTheTest() {
        testing_support::ScriptedRandom random = testing_support::OrderedRun();
        ui::Form1 form(random);
        form.show();
        const auto allNamed = [&](const char* when) {
            for (std::size_t i = 0; i < quiz::ControlCount; ++i) {
                QWidget* widget = form.control(static_cast<Control>(i));
                QVERIFY2(!nameOf(widget).trimmed().isEmpty(),
                         qPrintable(widget->objectName() + " " + when));
            }
        };
        allNamed("at open");
        QCOMPARE(nameOf(&form), QStringLiteral("Ведознай"));
        QCOMPARE(nameOf(form.control(Control::Command1)), QStringLiteral("Начать тест"));
        QCOMPARE(nameOf(form.control(Control::Label6)), QStringLiteral("Номер вопроса"));
        QCOMPARE(roleOf(form.control(Control::Picture1)), QAccessible::Graphic);
        QCOMPARE(roleOf(form.control(Control::Image1)), QAccessible::Graphic);
        QVERIFY(nameOf(form.control(Control::Picture1)).contains(QStringLiteral("монитор")));

        static_cast<QAbstractButton*>(form.control(Control::Command1))->click();
        allNamed("after Start");
        // The options speak their answers, the counters what they count.
        QCOMPARE(nameOf(form.control(Control::Option1)), QStringLiteral("Струйный"));
        QCOMPARE(nameOf(form.control(Control::Option4)),
                 QStringLiteral("Матричный, лазерный (ч/б)"));
        QCOMPARE(roleOf(form.control(Control::Option4)), QAccessible::RadioButton);
        // The counters say what they show: a reader reading the line hears "Вопрооос: 1 из 14".
        QCOMPARE(nameOf(form.control(Control::Label6)), QStringLiteral("1"));
        QCOMPARE(nameOf(form.control(Control::Label8)), QStringLiteral("из 14"));
        QCOMPARE(nameOf(form.control(Control::Label1)),
                 QStringLiteral("Какой тип принтера целесообразно использовать для печати "
                                "финансовых документов?"));
        QCOMPARE(nameOf(form.control(Control::Command4)), QStringLiteral("Следующий вопрос"));
        QCOMPARE(nameOf(form.control(Control::Frame1)),
                 QStringLiteral("Выберите ответ (изменения вносите до ПРОВЕРКИ)"));

        testing_support::clickOption(*static_cast<QRadioButton*>(form.control(Control::Option1)));
        static_cast<QAbstractButton*>(form.control(Control::Command2))->click();
        QCOMPARE(nameOf(form.control(Control::Label4)), QStringLiteral("1"));
        QCOMPARE(nameOf(form.control(Control::Label7)), QStringLiteral("Ответ принят"));
        static_cast<QAbstractButton*>(form.control(Control::Command4))->click();
        QCOMPARE(nameOf(form.control(Control::Label6)), QStringLiteral("2"));
        QCOMPARE(nameOf(form.control(Control::Option1)), QStringLiteral("Монитор"));
        // The status line is empty again and says what it is.
        QCOMPARE(nameOf(form.control(Control::Label7)), QStringLiteral("Строка состояния"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
