// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window/coming_forward.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include "desktop/window/window_system.h"

namespace desktop {
namespace {

// Wayland's xdg-activation: Qt hands the token in this variable to the compositor with the
// next activation it asks for.
bool activateOnWayland(QWidget& withKeyboard, const LaunchContext& launch) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return false;
    }
    const std::string& token =
        !launch.activationToken.empty() ? launch.activationToken : launch.startupId;
    if (!token.empty()) {
        qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(token));
    }
    withKeyboard.activateWindow();
    return true;
}

}  // namespace

QWidget* modalOver(const QWidget& window) {
    QWidget* box = QApplication::activeModalWidget();
    return box != &window ? box : nullptr;
}

void bringToFront(QWidget& window, const LaunchContext& launch) {
    window.showNormal();
    QWidget* box = modalOver(window);
    QWidget& withKeyboard = box != nullptr ? *box : window;
    if (window_system::comeForward(window, withKeyboard, launch) ||
        activateOnWayland(withKeyboard, launch)) {
        return;
    }
    window.raise();
    withKeyboard.activateWindow();
}

}  // namespace desktop
