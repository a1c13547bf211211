// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Prints what the window and its message boxes are drawn in and a digest of their pixels, one
// thing a line, with the toolkit's fonts as the program gives them ("own") or as Qt reads them
// from every installed font ("stock", as the program did before it chose its fonts), and then
// the families in Qt's font database. tests/fonts/check-fonts-in-use runs both under several
// sets of fonts and desktop themes and compares them.
//
// A line: WHAT<TAB>FAMILY<TAB>STYLE<TAB>PIXEL SIZE<TAB>DIGEST; then "family<TAB>NAME" lines.
#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "quiz/texts.h"
#include "tests/support/scripted_random.h"
#include "tests/ui/message_box_closer.h"
#include "ui/application_setup.h"
#include "ui/design_font.h"
#include "ui/form1.h"
#include "ui/form1_design.h"
#include "ui/message_box.h"
#include "ui/to_qt.h"
#include "ui/window_texts.h"

namespace {

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

QString digestOf(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(
        QByteArrayView(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()));
    return QStringLiteral("%1x%2:%3")
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(QString::fromLatin1(hash.result().toHex().left(16)));
}

void report(const QString& what, const QFont& font, const QImage& image) {
    const QFontInfo info(font);
    out() << what << '\t' << info.family() << '\t' << info.styleName() << '\t' << info.pixelSize()
          << '\t' << digestOf(image) << '\n';
}

// The text on one line in the font, black on white, at the display's ratio.
QImage drawn(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    const qreal ratio = qApp->devicePixelRatio();
    QImage image(QSize(metrics.horizontalAdvance(text) + 4, metrics.height() + 4) * ratio,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(2, 2 + metrics.ascent()), text);
    return image;
}

// The design family as the program chose it before it chose its fonts: the first of the
// candidates in the list of every installed family.
QString stockDesignFamily() {
    const QStringList installed = QFontDatabase::families();
    for (const QString& candidate : ui::designFamilies()) {
        if (installed.contains(candidate, Qt::CaseInsensitive)) {
            return candidate;
        }
    }
    return ui::designFamilies().front();
}

// Every text of the window in each of the design's fonts.
void reportDesignFonts() {
    const QString texts = ui::windowTexts();
    std::vector<ui::FontDesign> fonts;
    for (const ui::ControlDesign& design : ui::kForm1Design) {
        if (design.font && std::ranges::none_of(fonts, [&design](const ui::FontDesign& font) {
                return font.points == design.font->points && font.bold == design.font->bold;
            })) {
            fonts.push_back(*design.font);
        }
    }
    for (const ui::FontDesign& design : fonts) {
        const QFont font = ui::designFont(design.points, design.bold);
        report(QStringLiteral("the window's texts at %1 pt%2")
                   .arg(design.points)
                   .arg(design.bold ? QStringLiteral(" bold") : QString()),
               font, drawn(font, texts));
    }
}

void reportWindow(ui::Form1& form) {
    report(QStringLiteral("window as it opens"), form.font(), form.grab().toImage());
    if (auto* start = qobject_cast<QAbstractButton*>(form.control(quiz::Control::Command1))) {
        start->click();
    }
    report(QStringLiteral("window at the first question"), form.font(), form.grab().toImage());
}

void reportMessages(ui::Form1& form) {
    testing_support::MessageBoxCloser closer;
    // A box is drawn as the pupil sees it: laid out, at the size it fixes for itself as it
    // shows. (One seen a moment earlier, under load, was still at a new widget's size.)
    closer.ready = [](const QMessageBox& box) {
        return box.minimumSize() == box.maximumSize() && box.size() == box.minimumSize();
    };
    QString what;
    closer.whileOpen = [&what](QMessageBox& box) {
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        report(what, label != nullptr ? label->font() : box.font(), box.grab().toImage());
        const QAbstractButton* ok = box.button(QMessageBox::Ok);
        report(what + QStringLiteral(", its button"), ok != nullptr ? ok->font() : box.font(),
               drawn(ok != nullptr ? ok->font() : box.font(), ok != nullptr ? ok->text() : ""));
    };
    for (const std::string_view message :
         {quiz::ChooseAnswerMessage, quiz::PressCheckMessage, quiz::ShowTeacherMessage}) {
        what = QStringLiteral("message box %1").arg(ui::toQString(message));
        closer.run([&form, message] {
            ui::showMessage(form, ui::toQString(quiz::MessageTitle), ui::toQString(message));
        });
    }
    const QFont font = QApplication::font();
    report(QStringLiteral("message texts in the desktop's font"), font,
           drawn(font, ui::messageTexts()));
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool own = argc == 2 && std::strcmp(argv[1], "own") == 0;
    if (!own && !(argc == 2 && std::strcmp(argv[1], "stock") == 0)) {
        std::fprintf(stderr, "usage: fonts_digest own|stock\n");
        return 2;
    }
    QApplication app(argc, argv);
    if (own) {
        ui::setUpApplication();
    } else {
        ui::useDesignFontFamily(stockDesignFamily());
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    testing_support::ScriptedRandom random = testing_support::OrderedRun(0.0);
    ui::Form1 form(random);
    form.show();
    reportDesignFonts();
    reportWindow(form);
    reportMessages(form);
    for (const QString& family : QFontDatabase::families()) {
        out() << "family\t" << family << '\n';
    }
    out().flush();
    return 0;
}
