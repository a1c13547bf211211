// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QAccessible>
#include <QTest>

#include "application_setup.h"
#include "form1.h"
#include "message_box_closer.h"
#include "scripted_random.h"
#include "window_driver.h"

using quiz::Control;

namespace {

QString nameOf(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

QAccessible::Role roleOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->role();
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
