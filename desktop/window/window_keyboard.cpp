// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window/window_keyboard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QInputEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "desktop/window/coming_forward.h"
#include "desktop/window/window_system.h"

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
    explicit KeyboardBackAfter(QWidget& box) : QObject(&box), box_(box), closeRequest_(box) {
        box_.installEventFilter(this);
        // The keys and clicks as the display sends them, with its times: ahead of the screen
        // reader's bridge, which holds each key back and passes on a copy without its time.
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
                if (watched == box_.windowHandle() && event->spontaneous()) {
                    // On X11 the time the display gave the key or click.
                    lastInput_ =
                        static_cast<std::uint32_t>(static_cast<QInputEvent*>(event)->timestamp());
                }
                break;
            case QEvent::Hide:
                if (watched == &box_ && QGuiApplication::platformName() == QLatin1String("xcb")) {
                    takeKeyboardBack();
                }
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The box is hidden by the key or click that closed it, on the box or on the close box the
    // window manager draws for it; its window is unmapped by now. The ask carries that key's or
    // click's time, so a window manager that prevents focus stealing takes it for the pupil's
    // own, as it is; one that has given the window the keyboard already is only asked again for
    // what it did. With no window manager, or one that takes no such asks (twm), the toolkit
    // sets the X focus itself.
    void takeKeyboardBack() {
        QWidget* owner = box_.parentWidget();
        if (owner == nullptr || !owner->isVisible()) {
            return;
        }
        QWidget& window = *owner->window();
        const std::optional<std::uint32_t> time = std::max(lastInput_, closeRequest_.last());
        if (!time || !window_system::askForKeyboard(window, box_, *time)) {
            window.activateWindow();
        }
    }

    QWidget& box_;
    std::optional<std::uint32_t> lastInput_;
    const window_system::CloseRequestTime closeRequest_;
};

class KeyboardOnOpenBox : public QObject {
public:
    explicit KeyboardOnOpenBox(QWidget& window)
        : QObject(&window), window_(window), onX11_(window, [this] { return modalOver(window_); }) {
        window_.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A click on the window while a box is open gives the window the keyboard under some
        // compositors, where its keys would go nowhere; the box keeps the keyboard. (On X11 the
        // toolkit makes no such window active; the X focus is kept on the box below it.)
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
    const window_system::KeyboardKeptOnBox onX11_;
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
