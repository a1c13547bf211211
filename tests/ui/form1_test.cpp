// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "tests/support/scripted_random.h"
#include "tests/ui/message_box_closer.h"
#include "tests/ui/real_window_driver.h"
#include "ui/application_setup.h"
#include "ui/controls/frame_box.h"
#include "ui/form1.h"
#include "ui/to_qt.h"

using quiz::Control;
using testing_support::ScriptedRandom;

namespace {

const QColor kLilac(192, 192, 255);
const QColor kLightGreen(192, 255, 192);
const QColor kButtonBlue(128, 128, 255);

QString qNameOf(Control control) {
    return QString::fromLatin1(quiz::NameOf(control).data());
}

}  // namespace

class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::setUpApplication(); }
    void init();
    void cleanup() { form_.reset(); }

    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void stackingOrder();
    void focusOrderAtOpen();
    void focusOrderAfterStart();
    void window();
    void enterAndEscapeDoNothing();
    void spaceOnTheFocusedStartStarts();
    void closingEndsAtOnceWithoutAMessage();
    void wholeTextsAreNotClipped();
    void startInTheWindow_data();
    void startInTheWindow();
    void arrowKeysFollowTheScreen_data();
    void arrowKeysFollowTheScreen();
    void messageBox();

private:
    [[nodiscard]] QWidget* widget(Control control) const { return form_->control(control); }
    void showActive();

    ScriptedRandom random_ = testing_support::OrderedRun(0.0);
    std::unique_ptr<ui::Form1> form_;
};

void Form1Test::init() {
    random_ = testing_support::OrderedRun(0.0);
    form_ = std::make_unique<ui::Form1>(random_);
}

void Form1Test::showActive() {
    form_->show();
    QApplication::setActiveWindow(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void Form1Test::controlsAsDesigned_data() {
    QTest::addColumn<Control>("control");
    QTest::addColumn<QRect>("geometry");  // pixels, in the container
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("foreground");  // invalid: the system's colour
    QTest::addColumn<int>("fontPixels");     // 0: no font of its own
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");

    const int left = Qt::AlignLeft | Qt::AlignTop;
    const int centre = Qt::AlignHCenter | Qt::AlignTop;
    const int right = Qt::AlignRight | Qt::AlignTop;
    const QColor system;
    const auto row = [](Control control) -> QTestData& {
        return QTest::newRow(quiz::NameOf(control).data());
    };
    // clang-format off
    row(Control::Command4) << Control::Command4 << QRect(192, 328, 201, 33) << kButtonBlue << system << 16 << true << 0 << "Следующий вопрос" << false;
    row(Control::Picture1) << Control::Picture1 << QRect(16, 64, 553, 249) << kLightGreen << system << 0 << false << 0 << "" << true;
    row(Control::Command3) << Control::Command3 << QRect(432, 328, 129, 33) << kButtonBlue << system << 16 << true << 0 << "Выход" << true;
    row(Control::Command2) << Control::Command2 << QRect(24, 328, 129, 33) << kButtonBlue << system << 16 << true << 0 << "Проверить" << true;
    row(Control::Command1) << Control::Command1 << QRect(224, 328, 137, 33) << QColor(0, 255, 255) << system << 16 << true << 0 << "Начать тест" << true;
    row(Control::Frame1) << Control::Frame1 << QRect(16, 128, 553, 185) << kLilac << QColor(0, 0, 255) << 16 << true << 0 << "" << true;
    row(Control::Option4) << Control::Option4 << QRect(24, 24, 793, 25) << kLilac << system << 16 << false << 0 << "" << false;
    row(Control::Option3) << Control::Option3 << QRect(24, 24, 793, 25) << kLightGreen << system << 16 << false << 0 << "" << false;
    row(Control::Option2) << Control::Option2 << QRect(24, 24, 793, 25) << kLightGreen << system << 16 << false << 0 << "" << false;
    row(Control::Option1) << Control::Option1 << QRect(24, 24, 793, 25) << kLightGreen << system << 16 << false << 0 << "" << false;
    row(Control::Label8) << Control::Label8 << QRect(496, 8, 49, 25) << kLilac << system << 16 << false << left << "" << true;
    row(Control::Image1) << Control::Image1 << QRect(152, 8, 97, 49) << QColor() << system << 0 << false << 0 << "" << true;
    row(Control::Label7) << Control::Label7 << QRect(216, 368, 153, 17) << kLilac << QColor(192, 0, 0) << 13 << true << centre << "" << true;
    row(Control::Label6) << Control::Label6 << QRect(472, 8, 41, 25) << kLilac << system << 16 << false << left << "" << true;
    row(Control::Label5) << Control::Label5 << QRect(376, 8, 89, 25) << kLilac << system << 16 << false << right << "Вопрооос:" << true;
    row(Control::Label4) << Control::Label4 << QRect(472, 32, 41, 17) << kLilac << system << 16 << false << left << "" << true;
    row(Control::Label3) << Control::Label3 << QRect(376, 32, 89, 17) << kLilac << system << 16 << false << right << "Ощибок:" << true;
    row(Control::Label2) << Control::Label2 << QRect(424, 368, 137, 33) << kLilac << system << 13 << false << centre << "Тальмирская школа, 2007-2008 уч. год" << true;
    row(Control::Label1) << Control::Label1 << QRect(24, 72, 545, 73) << kLilac << QColor(0, 0, 0) << 18 << false << left << "" << true;
    // clang-format on
}

void Form1Test::controlsAsDesigned() {
    QFETCH(Control, control);
    QFETCH(QRect, geometry);
    QFETCH(QColor, background);
    QFETCH(QColor, foreground);
    QFETCH(int, fontPixels);
    QFETCH(bool, bold);
    QFETCH(int, alignment);
    QFETCH(QString, text);
    QFETCH(bool, shown);

    form_->show();
    QWidget* w = widget(control);
    QCOMPARE(w->objectName(), qNameOf(control));
    QCOMPARE(w->geometry(), geometry);
    // Shown as designed, but nothing of an empty label, or of the frame under the splash
    // picture, is seen, and the window hides them as well, for a screen reader's sake.
    const bool seen =
        !(qobject_cast<QLabel*>(w) != nullptr && text.isEmpty()) && control != Control::Frame1;
    QCOMPARE(w->isVisible(), shown && seen);
    QCOMPARE(w->parentWidget(), quiz::NameOf(control).starts_with("Option")
                                    ? widget(Control::Frame1)
                                    : static_cast<QWidget*>(form_.get()));

    const bool isButton = quiz::NameOf(control).starts_with("Command");
    if (background.isValid()) {
        // Buttons paint their whole face themselves.
        QVERIFY2(isButton || w->autoFillBackground(), "opaque");
        QCOMPARE(w->palette().color(w->backgroundRole()), background);
        // What is drawn, sampled inside a button's bevel or the frame's border, or at a label's
        // bottom-right corner, where no text reaches.
        const int inset = isButton || control == Control::Frame1 ? 4 : 1;
        const QPoint sample =
            isButton ? QPoint(inset, inset) : QPoint(w->width() - inset, w->height() - inset);
        if (w->isVisible()) {
            QCOMPARE(w->grab().toImage().pixelColor(sample), background);
        }
    } else {
        QVERIFY2(!w->autoFillBackground(), "transparent");
    }
    const QPalette::ColorRole textRole = isButton ? QPalette::ButtonText : QPalette::WindowText;
    QCOMPARE(w->palette().color(textRole),
             foreground.isValid() ? foreground : QApplication::palette().color(textRole));

    if (fontPixels > 0) {
        const QFontInfo font(w->font());
        QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(font.pixelSize(), fontPixels);
        QCOMPARE(font.bold(), bold);
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        QCOMPARE(int(label->alignment()), alignment);
        QVERIFY(label->wordWrap());
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        QCOMPARE(button->text(), text);
    } else if (auto* frame = qobject_cast<ui::FrameBox*>(w)) {
        QCOMPARE(frame->title(), text);
    }
}

void Form1Test::stackingOrder() {
    // Children stack in list order, the last on top.
    const auto stack = [](const QWidget* parent) {
        QStringList names;
        for (const QObject* child : parent->children()) {
            if (child->isWidgetType()) {
                names << child->objectName();
            }
        }
        return names;
    };
    QCOMPARE(stack(form_.get()),
             QStringList({"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                          "Image1", "Label8", "Frame1", "Command1", "Command2", "Command3",
                          "Picture1", "Command4", "Announcer"}));
    QCOMPARE(stack(widget(Control::Frame1)),
             QStringList({"Option1", "Option2", "Option3", "Option4"}));

    // Where they overlap: Label8 over Label6, the picture over Label1 and Frame1. An empty label
    // is hidden, so these two show their texts.
    form_->quizWindow().SetCaption(Control::Label6, "1");
    form_->quizWindow().SetCaption(Control::Label8, "из 14");
    form_->show();
    QCOMPARE(form_->childAt(500, 10), widget(Control::Label8));
    QCOMPARE(form_->childAt(480, 10), widget(Control::Label6));
    QCOMPARE(form_->childAt(100, 100), widget(Control::Picture1));
    QCOMPARE(form_->childAt(100, 200), widget(Control::Picture1));
}

void Form1Test::focusOrderAtOpen() {
    showActive();
    QCOMPARE(QApplication::focusWidget(), widget(Control::Command1));
    // The options and Command4 are hidden at open.
    for (const Control next :
         {Control::Command2, Control::Command3, Control::Picture1, Control::Command1}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), qNameOf(next));
    }
    for (const Control previous : {Control::Picture1, Control::Command3}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), qNameOf(previous));
    }
}

void Form1Test::focusOrderAfterStart() {
    showActive();
    QTest::keyClick(widget(Control::Command1), Qt::Key_Space);
    QVERIFY(widget(Control::Option1)->isVisible());
    widget(Control::Option1)->setFocus(Qt::TabFocusReason);
    // The four options are one stop, entered at the chosen one, else at the top one on screen
    // (where each layout puts it is checked with the screen reader's view). The picture is
    // parked and Command1 hidden, so neither is in the walk any more.
    QWidget* top = widget(Control::Option1);
    for (const Control option : quiz::OptionControls) {
        if (widget(option)->y() < top->y()) {
            top = widget(option);
        }
    }
    for (const bool selected : {false, true}) {
        if (selected) {
            static_cast<QRadioButton*>(widget(Control::Option3))->click();
        }
        for (const Control next : {Control::Command2, Control::Command3, Control::Command4}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), qNameOf(next));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), selected ? widget(Control::Option3) : top);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), widget(Control::Command4));
}

void Form1Test::window() {
    form_->show();
    QCOMPARE(form_->windowTitle(), QStringLiteral("Ведознай"));
    QCOMPARE(form_->geometry(), QRect(174, 120, 585, 403));
    QCOMPARE(form_->minimumSize(), QSize(585, 403));
    QCOMPARE(form_->maximumSize(), QSize(585, 403));
    QCOMPARE(form_->palette().color(QPalette::Window), kLilac);
    QCOMPARE(form_->grab().toImage().pixelColor(2, 2), kLilac);

    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!form_->windowIcon().isNull());
    QCOMPARE(form_->windowIcon().availableSizes(), QList<QSize>({QSize(48, 48), QSize(96, 96)}));
}

void Form1Test::enterAndEscapeDoNothing() {
    showActive();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QTest::keyClick(form_.get(), key);
    }
    QCOMPARE(form_->testRun().CurrentNumber, 0);
    QVERIFY(widget(Control::Command1)->isVisible());
    QVERIFY(form_->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    for (const Control button :
         {Control::Command1, Control::Command2, Control::Command3, Control::Command4}) {
        auto* push = static_cast<QPushButton*>(widget(button));
        QVERIFY(!push->isDefault());
        QVERIFY(!push->autoDefault());
    }
}

void Form1Test::spaceOnTheFocusedStartStarts() {
    showActive();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(form_->testRun().CurrentNumber, 1);
    QVERIFY(!widget(Control::Command1)->isVisible());
    QVERIFY(widget(Control::Command4)->isVisible());
}

void Form1Test::closingEndsAtOnceWithoutAMessage() {
    showActive();
    QTest::mouseClick(widget(Control::Command1), Qt::LeftButton);
    // An answer chosen but not checked: Exit would refuse, the close box does not.
    QTest::mouseClick(widget(Control::Option2), Qt::LeftButton, {}, QPoint(8, 12));
    QSignalSpy ended(form_.get(), &ui::Form1::programEnded);
    testing_support::MessageBoxCloser closer;
    closer.run([this] { form_->close(); });
    QCOMPARE(ended.count(), 1);
    QVERIFY(closer.seen().isEmpty());
    QVERIFY(!form_->isVisible());
}

void Form1Test::wholeTextsAreNotClipped() {
    form_->show();
    struct Shown {
        Control control;
        QString text;
    };
    QList<Shown> shown{{Control::Label5, "Вопрооос:"},
                       {Control::Label3, "Ощибок:"},
                       {Control::Label2, "Тальмирская школа, 2007-2008 уч. год"},
                       {Control::Label7, "Ответ принят"},
                       {Control::Label6, "14"},
                       {Control::Label4, "14"},
                       {Control::Label8, "из 14"},
                       {Control::Command1, "Начать тест"},
                       {Control::Command2, "Проверить"},
                       {Control::Command3, "Выход"},
                       {Control::Command4, "Следующий вопрос"},
                       {Control::Frame1, "Выберите ответ (изменения вносите до ПРОВЕРКИ)"}};
    for (int id = 1; id <= quiz::QuestionCount; ++id) {
        const std::string_view text = quiz::QuestionBank::Row(id).Text;
        shown.append({Control::Label1, ui::toQString(text)});
    }
    for (const Shown& item : shown) {
        QWidget* w = widget(item.control);
        const QFontMetrics metrics(w->font());
        // Labels wrap in their width; buttons keep a margin for their bevel; the frame's caption
        // sits at its top left in one line.
        QRect room = w->rect();
        if (qobject_cast<QPushButton*>(w) != nullptr) {
            room.adjust(4, 4, -4, -4);
        } else if (qobject_cast<ui::FrameBox*>(w) != nullptr) {
            room.adjust(8, 0, -8, 0);
            room.setHeight(metrics.height());
        }
        const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap, item.text);
        // The leading under the last line is blank and may fall outside.
        QVERIFY2(
            needed.width() <= room.width() && needed.height() - metrics.leading() <= room.height(),
            qPrintable(qNameOf(item.control) + ": " + item.text));
    }
}

void Form1Test::startInTheWindow_data() {
    QTest::addColumn<double>("layoutDraw");
    QTest::addColumn<QList<Control>>("bySlot");  // top slot first
    QTest::newRow("band 1") << 0.1
                            << QList<Control>{Control::Option4, Control::Option1, Control::Option2,
                                              Control::Option3};
    QTest::newRow("band 2") << 0.3
                            << QList<Control>{Control::Option3, Control::Option2, Control::Option4,
                                              Control::Option1};
    QTest::newRow("band 3") << 0.6
                            << QList<Control>{Control::Option2, Control::Option3, Control::Option1,
                                              Control::Option4};
    QTest::newRow("band 4") << 0.9
                            << QList<Control>{Control::Option1, Control::Option4, Control::Option3,
                                              Control::Option2};
}

void Form1Test::startInTheWindow() {
    QFETCH(double, layoutDraw);
    QFETCH(QList<Control>, bySlot);
    random_ = testing_support::OrderedRun(layoutDraw);
    showActive();
    QTest::mouseClick(widget(Control::Command1), Qt::LeftButton);

    QWidget* picture = widget(Control::Picture1);
    QCOMPARE(picture->pos(), QPoint(933, 666));
    QVERIFY(!form_->rect().intersects(picture->geometry()));
    QVERIFY(!picture->isVisible());

    const QList<int> slotTops{24, 60, 100, 140};
    // Stacked, and so read by a screen reader, from the top slot down.
    QStringList stacked;
    for (const QObject* child : widget(Control::Frame1)->children()) {
        stacked << child->objectName();
    }
    QStringList shown;
    for (const Control option : bySlot) {
        shown << qNameOf(option);
    }
    QCOMPARE(stacked, shown);
    for (int slot = 0; slot < 4; ++slot) {
        auto* option = static_cast<QRadioButton*>(widget(bySlot[slot]));
        QVERIFY(option->isVisible());
        QVERIFY(!option->isChecked());
        QCOMPARE(option->pos(), QPoint(slot == 0 ? 24 : 23, slotTops[slot]));
        QCOMPARE(option->palette().color(option->backgroundRole()), kLilac);
    }
    // Question 1 at position 1, shown through the real controls.
    QCOMPARE(static_cast<QLabel*>(widget(Control::Label1))->text(),
             QStringLiteral("Какой тип принтера целесообразно использовать для печати "
                            "финансовых документов?"));
    QCOMPARE(static_cast<QRadioButton*>(widget(Control::Option4))->text(),
             QStringLiteral("Матричный, лазерный (ч/б)"));
    QCOMPARE(static_cast<QLabel*>(widget(Control::Label6))->text(), QStringLiteral("1"));
    QCOMPARE(static_cast<QLabel*>(widget(Control::Label8))->text(), QStringLiteral("из 14"));
    QCOMPARE(form_->childAt(100, 100), widget(Control::Label1));
}

void Form1Test::arrowKeysFollowTheScreen_data() {
    QTest::addColumn<double>("layoutDraw");
    QTest::addColumn<QList<Control>>("bySlot");  // top slot first
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("step");  // slots moved down the screen
    const QList<std::pair<double, QList<Control>>> layouts{
        {0.1, {Control::Option4, Control::Option1, Control::Option2, Control::Option3}},
        {0.3, {Control::Option3, Control::Option2, Control::Option4, Control::Option1}},
        {0.6, {Control::Option2, Control::Option3, Control::Option1, Control::Option4}},
        {0.9, {Control::Option1, Control::Option4, Control::Option3, Control::Option2}},
    };
    const QList<std::tuple<const char*, Qt::Key, int>> keys{{"Up", Qt::Key_Up, -1},
                                                            {"Left", Qt::Key_Left, -1},
                                                            {"Down", Qt::Key_Down, 1},
                                                            {"Right", Qt::Key_Right, 1}};
    for (int band = 0; band < 4; ++band) {
        for (const auto& [name, key, step] : keys) {
            QTest::addRow("band %d, %s", band + 1, name)
                << layouts[band].first << layouts[band].second << key << step;
        }
    }
}

void Form1Test::arrowKeysFollowTheScreen() {
    QFETCH(double, layoutDraw);
    QFETCH(QList<Control>, bySlot);
    QFETCH(Qt::Key, key);
    QFETCH(int, step);
    random_ = testing_support::OrderedRun(layoutDraw);
    showActive();
    QTest::mouseClick(widget(Control::Command1), Qt::LeftButton);
    const auto option = [&](int slot) { return static_cast<QRadioButton*>(widget(bySlot[slot])); };
    // From each slot, with its option chosen, and from the top one before anything is chosen;
    // past either end the selection goes round.
    for (int from = 0; from < 4; ++from) {
        for (const bool chosen : {true, false}) {
            if (!chosen && from > 0) {
                continue;
            }
            for (const Control each : quiz::OptionControls) {
                form_->quizWindow().ClearValue(each);
            }
            if (chosen) {
                testing_support::clickOption(*option(from));
            }
            option(from)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), key);
            const int to = (from + step + 4) % 4;
            const QString where =
                QString("from slot %1%2").arg(from).arg(chosen ? "" : ", none chosen");
            QVERIFY2(QApplication::focusWidget() == option(to), qPrintable(where));
            QVERIFY2(option(to)->isChecked(), qPrintable(where));
            QVERIFY2(!option(from)->isChecked(), qPrintable(where));
        }
    }
}

void Form1Test::messageBox() {
    showActive();
    QTest::mouseClick(widget(Control::Command1), Qt::LeftButton);
    testing_support::MessageBoxCloser closer;
    closer.run([this] { QTest::mouseClick(widget(Control::Command2), Qt::LeftButton); });
    QVERIFY(!closer.timedOut());
    QCOMPARE(closer.seen().size(), 1);
    const testing_support::SeenMessage& message = closer.seen().front();
    QCOMPARE(message.text, QStringLiteral("Выберите ответ"));
    QCOMPARE(message.title, QStringLiteral("Внимание!"));
    QCOMPARE(message.icon, QMessageBox::Question);
    QCOMPARE(message.buttonCount, 1);
    QVERIFY(message.onlyOk);
    QCOMPARE(message.modality, Qt::WindowModal);
    // Window managers title it in a larger bold font beside up to four buttons: openbox cut
    // the title of a box 175 pixels wide, and shows it whole from about 220.
    QVERIFY2(message.width >= 220, qPrintable(QString::number(message.width)));
    // The action went on once the box was dismissed.
    QCOMPARE(form_->testRun().PendingWarnings, 1);
}

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
