// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "desktop/desktop_window.h"

namespace ui {
namespace {

// Window managers draw titles in a font of their own, often bold and larger than the
// program's, beside an icon and up to three buttons; a box sized to its text alone has its
// title cut short.
int widthForTitle(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.25);
    constexpr int kDecorations = 4 * 24 + 32;
    return QFontMetrics(font).horizontalAdvance(title) + kDecorations;
}

}  // namespace

void showMessage(QWidget& window, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Ok, &window);
    box.setWindowModality(Qt::WindowModal);
    // The box sizes itself to its layout; a row of the title's width widens it.
    if (auto* layout = qobject_cast<QGridLayout*>(box.layout())) {
        layout->addItem(new QSpacerItem(widthForTitle(title), 0, QSizePolicy::Minimum),
                        layout->rowCount(), 0, 1, layout->columnCount());
    }
    desktop::liveOnDesktop(box, desktop::WindowRole::Message);
    box.exec();
}

}  // namespace ui
