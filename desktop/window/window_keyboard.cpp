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
#include <optional>

#if defined(VEDOZNAY_HAVE_XCB) && QT_CONFIG(xcb)
#include "desktop/x11.h"
#endif

#include "desktop/window/coming_forward.h"

namespace desktop {
namespace {

// Asks the window manager to give the window the keyboard, as of the time of the pupil's key or
// click. The toolkit's own ask, made while its keyboard is still on the box over the window,
// sets the X focus itself; a window manager that gives the keyboard elsewhere as the box goes
// (openbox, to itself) may do that after it, and the keyboard is lost. The window manager hears
// this ask after the box's going, so after its own choice. False where no window manager takes
// such asks.
bool askWindowManagerForKeyboard(QWidget& window, QWidget& box, std::uint32_t time) {
#if defined(VEDOZNAY_HAVE_XCB) && QT_CONFIG(xcb)
    xcb_connection_t* connection = x11::connection();
    if (connection == nullptr) {
        return false;
    }
    const xcb_atom_t active = x11::atoms(connection, {"_NET_ACTIVE_WINDOW"})[0];
    if (!x11::supported(connection, active)) {
        return false;
    }
    constexpr std::uint32_t kFromApplication = 1;
    x11::sendToWindowManager(
        connection, static_cast<xcb_window_t>(window.winId()), active,
        {kFromApplication, time, static_cast<std::uint32_t>(box.winId()), 0, 0});
    xcb_flush(connection);
    return true;
#else
    return false;
#endif
}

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
        box_.winId();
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
    // The box is hidden by the key or click that closed it; its window is unmapped by now. The
    // ask carries that key's or click's time, so a window manager that prevents focus stealing
    // takes it for the pupil's own, as it is; one that has given the window the keyboard already
    // is only asked again for what it did. With no window manager, or one that takes no such
    // asks (twm), the toolkit sets the X focus itself.
    void takeKeyboardBack() {
        QWidget* owner = box_.parentWidget();
        if (owner == nullptr || !owner->isVisible()) {
            return;
        }
        QWidget& window = *owner->window();
        if (!lastInput_ || !askWindowManagerForKeyboard(window, box_, *lastInput_)) {
            window.activateWindow();
        }
    }

    QWidget& box_;
    std::optional<std::uint32_t> lastInput_;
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
