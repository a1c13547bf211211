// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window_keyboard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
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
        switch (event->type()) {
            case QEvent::Expose: {
                // Mapped by now: a window manager that gave the window the keyboard has said so
                // already, or does so in answer to this ask as to a launch. Shown again, it has
                // been framed anew by a window manager that took over the screen (one that
                // starts with the session, beside the program), which may have taken the
                // keyboard for itself before the toolkit hears it is gone: asked again.
                const bool exposed = window_.windowHandle()->isExposed();
                if (exposed && !exposed_ && (shownBefore_ || !window_.isActiveWindow())) {
                    window_.activateWindow();
                }
                shownBefore_ = shownBefore_ || exposed;
                exposed_ = exposed;
                break;
            }
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
                // The pupil has the window now; from here on the keyboard goes where the pupil
                // takes it.
                watched->removeEventFilter(this);
                deleteLater();
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    bool exposed_ = false;
    bool shownBefore_ = false;
};

class KeyboardBackAfter : public QObject {
public:
    explicit KeyboardBackAfter(QWidget& box) : QObject(&box), box_(box) {
        box_.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The box is hidden by the key or click that closed it; its window is unmapped by now.
        // The toolkit's ask carries the time of that key or click (or of a later event), so a
        // window manager that prevents focus stealing takes it for the pupil's own, as it is;
        // one that has given the window the keyboard already is only asked again for what it
        // did. It is asked once the box is gone: while the box is still the toolkit's window
        // with the keyboard, the toolkit sets the X focus itself instead of asking the window
        // manager, and openbox, unmapping the box after, gives the keyboard to itself.
        if (watched == &box_ && event->type() == QEvent::Hide &&
            QGuiApplication::platformName() == QLatin1String("xcb")) {
            if (QWidget* owner = box_.parentWidget(); owner != nullptr && owner->isVisible()) {
                QWidget* window = owner->window();
                QTimer::singleShot(0, window, [window] {
                    if (window->isVisible()) {
                        window->activateWindow();
                    }
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& box_;
};

}  // namespace

void takeKeyboardAtOpen(QWidget& window) {
    new KeyboardAtOpen(window);
}

void takeKeyboardBackAfter(QWidget& box) {
    new KeyboardBackAfter(box);
}

}  // namespace desktop
