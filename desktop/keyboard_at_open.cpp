// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/keyboard_at_open.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

namespace desktop {
namespace {

class KeyboardAtOpen : public QObject {
public:
    explicit KeyboardAtOpen(QWidget& window) : QObject(&window), window_(window) {
        window_.winId();
        window_.windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && window_.windowHandle()->isExposed()) {
            // The window manager has mapped the window by now; a window manager that gave it the
            // keyboard has said so already, or does so in answer to this ask as to a launch.
            if (!window_.isActiveWindow()) {
                window_.activateWindow();
            }
            watched->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
};

}  // namespace

void takeKeyboardAtOpen(QWidget& window) {
    new KeyboardAtOpen(window);
}

}  // namespace desktop
