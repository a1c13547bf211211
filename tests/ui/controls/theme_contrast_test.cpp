// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Measures every text in the window and in its message box against the background it is drawn
// on, under the desktop theme this process was started with (tests/ui/controls/check-theme-contrast
// starts it under light, dark and high-contrast themes). A text whose colour the design leaves
// to the system must contrast at least 4.5:1 with its background; a text whose colour and
// background the design both fixes keeps its colour.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "tests/support/scripted_random.h"
#include "tests/ui/message_box_closer.h"
#include "ui/application_setup.h"
#include "ui/controls/contrast.h"
#include "ui/controls/control_kind.h"
#include "ui/controls/frame_box.h"
#include "ui/form1.h"
#include "ui/to_qt.h"

using quiz::Control;

namespace {

// The colour in area that contrasts most with background: a text's own colour, which its
// glyphs' stems reach in full; the pixels at their edges are blends nearer the background.
QColor mostContrasting(const QImage& image, const QRect& area, const QColor& background) {
    QColor found = background;
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            const double ratio = ui::contrastRatio(colour, background);
            if (ratio > best) {
                best = ratio;
                found = colour;
            }
        }
    }
    return found;
}

// The colour that fills most of area: the background a text is drawn on.
QColor commonest(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    const auto most = std::ranges::max_element(
        counts, [](const auto& a, const auto& b) { return a.second < b.second; });
    return QColor::fromRgb(most->first);
}

QString described(const QColor& colour) {
    return QStringLiteral("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// The text a control shows, if any.
QString shownText(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text();
    }
    if (const auto* frame = qobject_cast<const ui::FrameBox*>(&widget)) {
        return frame->title();
    }
    return {};
}

// Where a control draws its text, clear of bevels, focus marks and the radio indicator.
QRect textArea(const QWidget& widget) {
    if (const auto* option = qobject_cast<const QRadioButton*>(&widget)) {
        QStyleOptionButton style;
        style.initFrom(option);
        return option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option) &
               option->rect();
    }
    if (qobject_cast<const QPushButton*>(&widget) != nullptr) {
        return widget.rect().adjusted(6, 6, -6, -6);
    }
    if (const auto* frame = qobject_cast<const ui::FrameBox*>(&widget)) {
        const QFontMetrics metrics(frame->font());
        return {9, 1, metrics.horizontalAdvance(frame->title()) + 2, metrics.height() - 2};
    }
    return widget.rect();
}

// The commonest colour of the image's pixels whose middles lie between two distances from centre.
QColor commonestBetween(const QImage& image, QPointF centre, double from, double to) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double distance = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
            if (distance >= from && distance <= to) {
                ++counts[image.pixel(x, y)];
            }
        }
    }
    if (counts.empty()) {
        return {};
    }
    const auto most = std::ranges::max_element(
        counts, [](const auto& a, const auto& b) { return a.second < b.second; });
    return QColor::fromRgb(most->first);
}

// An answer's mark as drawn: the well, what its middle shows (the dot, or the well again), the
// colour of its ring that stands out most from the face, and the face.
struct DrawnMark {
    QColor well;
    QColor middle;
    QColor ring;
    QColor face;
};

DrawnMark drawnMark(QRadioButton& option) {
    QStyleOptionButton style;
    style.initFrom(&option);
    const QRect indicator =
        option.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, &option);
    const QImage image = option.grab(indicator).toImage();
    // Fusion draws the ring one pixel in from the indicator's edge and the dot at 1 / 2.32 of
    // its radius, about the middle moved a pixel down and right.
    const double radius = (indicator.width() + (indicator.width() + 1) % 2) / 2.0 - 1;
    const QPointF centre = QRectF(image.rect()).center() + QPointF(1, 1);
    const QColor face = option.palette().color(QPalette::Window);
    QColor ring = face;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double distance = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
            const QColor colour = image.pixelColor(x, y);
            if (std::abs(distance - radius) <= 1 &&
                ui::contrastRatio(colour, face) > ui::contrastRatio(ring, face)) {
                ring = colour;
            }
        }
    }
    return {commonestBetween(image, centre, radius / 2.32 + 1, radius - 1.5),
            commonestBetween(image, centre, 0, radius / 2.32 - 1), ring, face};
}

double luminanceOf(const QColor& colour) {
    // Darker of two colours: the one with the greater contrast against white.
    return 1 / ui::contrastRatio(colour, QColor(255, 255, 255));
}

}  // namespace

class ThemeContrastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void textsOnTheDesignsFaces();
    void textsInTheMessageBox();
    void marksOfTheAnswers();

private:
    void measureShownTexts(const ui::Form1& form, const char* when);
    QStringList problems_;
};

void ThemeContrastTest::initTestCase() {
    ui::setUpApplication();
    // The check says which kind of theme it started this under; a theme that did not reach the
    // program would otherwise pass unseen.
    const QByteArray kind = qgetenv("CONTRAST_THEME_KIND");
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    qInfo("theme %s: the system's window text %s on %s, button text %s on %s", kind.constData(),
          qPrintable(described(text)),
          qPrintable(described(QApplication::palette().color(QPalette::Window))),
          qPrintable(described(QApplication::palette().color(QPalette::ButtonText))),
          qPrintable(described(QApplication::palette().color(QPalette::Button))));
    const double onLilac = ui::contrastRatio(text, ui::toQColor(quiz::Lilac));
    if (kind == "dark") {
        QVERIFY2(onLilac < ui::kReadableContrast,
                 "the theme's own text reads on the design's faces: the theme did not reach here");
    } else if (kind == "light") {
        QVERIFY2(onLilac >= ui::kReadableContrast, "the light theme's text did not reach here");
    }
}

void ThemeContrastTest::measureShownTexts(const ui::Form1& form, const char* when) {
    for (const ui::ControlDesign& design : ui::kForm1Design) {
        QWidget* widget = form.control(design.control);
        if (!design.backColor || !widget->isVisible()) {
            continue;
        }
        const QString text = shownText(*widget);
        if (text.isEmpty()) {
            continue;
        }
        const QImage image = widget->grab().toImage();
        const QColor background = widget->palette().color(ui::backColorRole(design.kind));
        const QRect area = textArea(*widget);
        // The face is drawn in the design's colour where the text leaves it.
        const QColor face = commonest(image, area);
        const QColor drawn = mostContrasting(image, area, background);
        const double ratio = ui::contrastRatio(drawn, background);
        const QString what =
            QStringLiteral("%1 «%2» %3: text %4 on %5, %6:1")
                .arg(ui::toQString(quiz::NameOf(design.control)), text, QString::fromLatin1(when),
                     described(drawn), described(background))
                .arg(ratio, 0, 'f', 2);
        qInfo("%s", qPrintable(what));
        if (face != background) {
            problems_ << what + QStringLiteral(", but the face is %1").arg(described(face));
        } else if (design.foreColor) {
            if (drawn != ui::toQColor(*design.foreColor)) {
                problems_ << what + QStringLiteral(", not the design's ") +
                                 described(ui::toQColor(*design.foreColor));
            }
        } else if (ratio < ui::kReadableContrast) {
            problems_ << what;
        }
    }
}

void ThemeContrastTest::textsOnTheDesignsFaces() {
    problems_.clear();
    testing_support::ScriptedRandom random = testing_support::OrderedRun();
    ui::Form1 form(random);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    measureShownTexts(form, "at open");
    static_cast<QAbstractButton*>(form.control(Control::Command1))->click();
    static_cast<QAbstractButton*>(form.control(Control::Option2))->click();
    static_cast<QAbstractButton*>(form.control(Control::Command2))->click();
    measureShownTexts(form, "after Check");
    QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QStringLiteral("\n"))));
}

void ThemeContrastTest::textsInTheMessageBox() {
    problems_.clear();
    testing_support::ScriptedRandom random = testing_support::OrderedRun();
    ui::Form1 form(random);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    static_cast<QAbstractButton*>(form.control(Control::Command1))->click();
    QStringList measured;
    testing_support::MessageBoxCloser closer;
    closer.whileOpen = [&](QMessageBox& box) {
        const QImage image = box.grab().toImage();
        for (const QWidget* child : box.findChildren<QWidget*>()) {
            const bool isButton = qobject_cast<const QPushButton*>(child) != nullptr;
            const QString text = shownText(*child);
            if (text.isEmpty() || !child->isVisible()) {
                continue;
            }
            const QRect area = (isButton ? child->rect().adjusted(6, 6, -6, -6) : child->rect())
                                   .translated(child->mapTo(&box, QPoint(0, 0)));
            const QColor background = commonest(image, area);
            const QColor drawn = mostContrasting(image, area, background);
            const double ratio = ui::contrastRatio(drawn, background);
            const QString what = QStringLiteral("message box «%1»: text %2 on %3, %4:1")
                                     .arg(text, described(drawn), described(background))
                                     .arg(ratio, 0, 'f', 2);
            qInfo("%s", qPrintable(what));
            measured << text;
            if (ratio < ui::kReadableContrast) {
                problems_ << what;
            }
        }
    };
    // Check with no answer chosen: "Выберите ответ".
    closer.run([&] { static_cast<QAbstractButton*>(form.control(Control::Command2))->click(); });
    QVERIFY(!closer.timedOut());
    QCOMPARE(closer.seen().size(), 1);
    QVERIFY2(measured.contains(QStringLiteral("Выберите ответ")), qPrintable(measured.join(", ")));
    QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QStringLiteral("\n"))));
}

// Before the pupil chooses, every answer's mark is an empty well; then the chosen one shows a dot
// that stands out of its well at least 3:1, darker than the well, as a chosen radio button looks
// on a light face; the others stay empty.
void ThemeContrastTest::marksOfTheAnswers() {
    testing_support::ScriptedRandom random = testing_support::OrderedRun();
    ui::Form1 form(random);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    static_cast<QAbstractButton*>(form.control(Control::Command1))->click();
    QStringList problems;
    const auto judge = [&](Control control, bool chosen, const char* when) {
        auto* option = static_cast<QRadioButton*>(form.control(control));
        const DrawnMark mark = drawnMark(*option);
        const QString what =
            QStringLiteral(
                "%1 %2: well %3, middle %4, ring %5 on the face %6 (%7:1), dot on "
                "the well %8:1")
                .arg(ui::toQString(quiz::NameOf(control)), QString::fromLatin1(when),
                     described(mark.well), described(mark.middle), described(mark.ring),
                     described(mark.face))
                .arg(ui::contrastRatio(mark.ring, mark.face), 0, 'f', 2)
                .arg(ui::contrastRatio(mark.middle, mark.well), 0, 'f', 2);
        qInfo("%s", qPrintable(what));
        if (luminanceOf(mark.well) < luminanceOf(mark.face)) {
            problems << what + QStringLiteral(": the well is darker than the face, a filled look");
        }
        if (chosen && (ui::contrastRatio(mark.middle, mark.well) < ui::kMarkContrast ||
                       luminanceOf(mark.middle) >= luminanceOf(mark.well))) {
            problems << what + QStringLiteral(": no dark dot stands out of the well");
        } else if (!chosen && mark.middle != mark.well) {
            problems << what + QStringLiteral(": an answer not chosen shows a dot");
        }
    };
    constexpr std::array kAnswers{Control::Option1, Control::Option2, Control::Option3,
                                  Control::Option4};
    for (const Control option : kAnswers) {
        judge(option, false, "before the choice");
    }
    static_cast<QAbstractButton*>(form.control(Control::Option2))->click();
    for (const Control option : kAnswers) {
        judge(option, option == Control::Option2, "after Option2 is chosen");
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
}

QTEST_MAIN(ThemeContrastTest)
#include "theme_contrast_test.moc"
