// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window/window_keyboard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "desktop/window/coming_forward.h"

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
        // The toolkit's ask carries that key's or click's time, so a window manager that
        // prevents focus stealing takes it for the pupil's own, as it is; one that has given
        // the window the keyboard already is only asked again for what it did.
        if (watched == &box_ && event->type() == QEvent::Hide &&
            QGuiApplication::platformName() == QLatin1String("xcb")) {
            if (QWidget* owner = box_.parentWidget(); owner != nullptr && owner->isVisible()) {
                owner->window()->activateWindow();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& box_;
};

class KeyboardOnOpenBox : public QObject {
public:
    explicit KeyboardOnOpenBox(QWidget& window) : QObject(&window), window_(window) {
        window_.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A click on the window while a box is open gives the window the keyboard under some
        // window managers, where its keys would go nowhere; the box keeps the keyboard.
        if (watched == &window_ && event->type() == QEvent::ActivationChange &&
            window_.isActiveWindow()) {
            if (QWidget* box = modalOver(window_)) {
                QTimer::singleShot(0, box, [box] { box->activateWindow(); });
            }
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

void takeKeyboardBackAfter(QWidget& box) {
    new KeyboardBackAfter(box);
}

void keepKeyboardOnOpenBox(QWidget& window) {
    new KeyboardOnOpenBox(window);
}

}  // namespace desktop
