// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/command_button.h"

#include <QPainter>

namespace ui {
namespace {

const QColor kHighlight(255, 255, 255);
const QColor kShadow(128, 128, 128);
const QColor kDarkShadow(0, 0, 0);

// Draws a one-pixel frame inside rect: topLeft on the top and left edges, bottomRight on the
// others.
void drawEdge(QPainter& painter, const QRect& rect, const QColor& topLeft,
              const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

}  // namespace

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
}

void CommandButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QRect rect = this->rect();
    painter.fillRect(rect, palette().color(QPalette::Button));

    // The focused button wears an extra black outline, as the classic look had it.
    if (hasFocus()) {
        drawEdge(painter, rect, kDarkShadow, kDarkShadow);
        rect.adjust(1, 1, -1, -1);
    }
    const bool sunken = isDown();
    if (sunken) {
        drawEdge(painter, rect, kShadow, kShadow);
    } else {
        drawEdge(painter, rect, kHighlight, kDarkShadow);
        drawEdge(painter, rect.adjusted(1, 1, -1, -1), palette().color(QPalette::Button), kShadow);
    }

    QRect textRect = rect.adjusted(3, 3, -3, -3);
    if (sunken) {
        textRect.translate(1, 1);
    }
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, text());

    if (hasFocus()) {
        painter.setPen(QPen(kDarkShadow, 1, Qt::DotLine));
        painter.drawRect(textRect);
    }
}

}  // namespace ui
