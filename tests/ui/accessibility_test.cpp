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

    void everyControlHasANameAtOpenAndDuringTheTest() {
        testing_support::ScriptedRandom random = testing_support::OrderedRun();
        ui::Form1 form(random);
        form.show();
        const auto allNamed = [&](const char* when) {
            for (std::size_t i = 0; i < quiz::kControlCount; ++i) {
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
        QCOMPARE(nameOf(form.control(Control::Label6)), QStringLiteral("Номер вопроса: 1"));
        QCOMPARE(nameOf(form.control(Control::Label8)), QStringLiteral("из 14"));
        QCOMPARE(nameOf(form.control(Control::Label1)),
                 QStringLiteral("Какой тип принтера целесообразно использовать для печати "
                                "финансовых документов?"));
        QCOMPARE(nameOf(form.control(Control::Command4)), QStringLiteral("Следующий вопрос"));
        QCOMPARE(nameOf(form.control(Control::Frame1)),
                 QStringLiteral("Выберите ответ (изменения вносите до ПРОВЕРКИ)"));

        testing_support::clickOption(*static_cast<QRadioButton*>(form.control(Control::Option1)));
        static_cast<QAbstractButton*>(form.control(Control::Command2))->click();
        QCOMPARE(nameOf(form.control(Control::Label4)), QStringLiteral("Число ошибок: 1"));
        QCOMPARE(nameOf(form.control(Control::Label7)), QStringLiteral("Ответ принят"));
        static_cast<QAbstractButton*>(form.control(Control::Command4))->click();
        QCOMPARE(nameOf(form.control(Control::Label6)), QStringLiteral("Номер вопроса: 2"));
        QCOMPARE(nameOf(form.control(Control::Option1)), QStringLiteral("Монитор"));
        // The status line is empty again and says what it is.
        QCOMPARE(nameOf(form.control(Control::Label7)), QStringLiteral("Строка состояния"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
