// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/activation.h"

#include <QApplication>
#include <QWidget>

#include "desktop/window_activation.h"

namespace desktop {

QWidget* modalOver(const QWidget& window) {
    QWidget* box = QApplication::activeModalWidget();
    // A window is not over itself: where it is the active modal one, or none is, the answer is
    // null and bringToFront passes the window itself.
    return box != &window ? box : nullptr;
}

void bringToFront(QWidget& window, const LaunchContext& launch) {
    window.showNormal();
    QWidget* box = modalOver(window);
    comeForward(window, box != nullptr ? *box : window, launch);
}

}  // namespace desktop
