// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/activation.h"

#include <QApplication>
#include <QWidget>

namespace desktop {

QWidget* modalOver(const QWidget& window) {
    QWidget* box = QApplication::activeModalWidget();
    return box != &window ? box : nullptr;
}

void bringToFront(QWidget& window) {
    window.showNormal();
    window.raise();
    window.activateWindow();
    if (QWidget* box = modalOver(window)) {
        box->raise();
        box->activateWindow();
    }
}

}  // namespace desktop
