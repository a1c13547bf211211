// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/frame_box.h"

#include <QPainter>

namespace ui {
namespace {

constexpr int kCaptionLeft = 8;
constexpr int kCaptionPadding = 2;

}  // namespace

FrameBox::FrameBox(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
}

void FrameBox::setTitle(const QString& title) {
    title_ = title;
    update();
}

void FrameBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int lineY = metrics.height() / 2;

    // Etched: a dark line with a light one just below and to the right of it.
    const QRect border(0, lineY, width() - 2, height() - lineY - 2);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(border);
    painter.setPen(QColor(255, 255, 255));
    painter.drawRect(border.translated(1, 1));

    if (title().isEmpty()) {
        return;
    }
    const QString caption = title();
    const QRect captionRect(kCaptionLeft, 0, metrics.size(0, caption).width() + 2 * kCaptionPadding,
                            metrics.height());
    painter.fillRect(captionRect, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(captionRect, Qt::AlignCenter, caption);
}

}  // namespace ui
