// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window/window_keeper.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "desktop/window/showing_asked_again.h"
#include "desktop/window/window_manager_notices.h"
#include "desktop/window/window_system.h"

namespace desktop {
namespace {

constexpr Qt::WindowStates kUndesignedStates =
    Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
// A window manager reports a new size and the state that caused it one after the other;
// undoing the size before the state is known would make it take that size as the normal one.
constexpr int kSettleMs = 100;
// How long after a request to maximise a move is taken as the window manager's answer to it.
constexpr int kHoldMs = 1000;

// The least move along one axis, the leading edge winning where the frame is too large.
int fittedEdge(int edge, int length, int areaEdge, int areaLength) {
    return std::max(areaEdge, std::min(edge, areaEdge + areaLength - length));
}

}  // namespace

QPoint fittedFramePlace(const QRect& frame, const QRect& available) {
    return {fittedEdge(frame.x(), frame.width(), available.x(), available.width()),
            fittedEdge(frame.y(), frame.height(), available.y(), available.height())};
}

WindowKeeper::WindowKeeper(QWidget& window, Placement placement)
    : QObject(&window),
      window_(window),
      placement_(placement),
      designedPlace_(window.geometry().topLeft()) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &WindowKeeper::restoreDesign);
    window_.installEventFilter(this);
    if (placement_ == Placement::Designed) {
        // The native window exists already where the window was made to keep off the taskbar;
        // its first exposure tells when the window manager has framed it.
        window_.winId();
        window_.windowHandle()->installEventFilter(this);
        connect(window_.windowHandle(), &QWindow::screenChanged, this, &WindowKeeper::followScreen);
        // Extents stated once the window shows, or anew, can take its frame off the screen; they
        // change with a state too, so the frame is fitted once the window is back at rest.
        auto* notices = new WindowManagerNotices(window_);
        connect(notices, &WindowManagerNotices::frameChanged, this, [this] {
            if (exposed_) {
                refit_ = true;
                settle_.start();
            }
        });
        connect(notices, &WindowManagerNotices::stateAsked, this, &WindowKeeper::holdPlace);
        new ShowingAskedAgain(window_, *notices);
        followScreen(window_.windowHandle()->screen());
    }
}

bool WindowKeeper::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowStateChange:
        case QEvent::Resize:
            if (watched == &window_) {
                settle_.start();
            }
            break;
        case QEvent::Move:
            if (watched == &window_ && held_) {
                settle_.start();
            }
            break;
        case QEvent::Show:
            // Before the window is mapped: its frame is not known yet, but its inner area fits.
            if (watched == &window_ && placement_ == Placement::Designed) {
                fitOnScreen();
            }
            break;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
            pupilHasActed_ = true;
            break;
        case QEvent::Expose:
            if (watched != &window_) {
                // Now framed: fit the frame too. Shown anew before the pupil has used the window,
                // it was framed anew by a window manager taking over the screen as the session
                // starts, or decorated anew as that one settles in (fvwm's title pushes it
                // down): back to its place, as at first. Later moves are the pupil's own.
                const bool shown = window_.windowHandle()->isExposed();
                if (shown && !shown_ && !pupilHasActed_) {
                    exposed_ = true;
                    returnToDesignedPlace();
                    fitOnScreen();
                }
                shown_ = shown;
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void WindowKeeper::restoreDesign() {
    // Left on another desktop by the pupil, it waits there.
    if (window_.isMinimized() && window_system::onAnotherDesktop(window_)) {
        return;
    }
    if ((window_.windowState() & kUndesignedStates) != 0) {
        const bool wasMinimised = window_.isMinimized();
        if (wasMinimised) {
            window_system::unminimise(window_);
        }
        // The window manager brings back the size and place the window had.
        window_.setWindowState(window_.windowState() & ~kUndesignedStates);
        if (wasMinimised) {
            window_.raise();
            window_.activateWindow();
        }
    } else if (window_.minimumSize() == window_.maximumSize() &&
               window_.size() != window_.minimumSize()) {
        window_.resize(window_.minimumSize());
    } else if (held_) {
        // Moved for a state it does not take: back where it was. A window manager that moves
        // nothing is given a moment before later moves count as the pupil's again.
        if (window_.geometry().topLeft() != heldPlace_) {
            window_.setGeometry(QRect(heldPlace_, window_.size()));
            held_ = false;
        } else if (heldSince_.hasExpired(kHoldMs)) {
            held_ = false;
        }
    } else if (refit_) {
        refit_ = false;
        fitOnScreen();
    }
}

void WindowKeeper::holdPlace() {
    if (!held_ && (window_.windowState() & kUndesignedStates) == 0) {
        heldPlace_ = window_.geometry().topLeft();
    }
    held_ = true;
    heldSince_.start();
    settle_.start();
}

void WindowKeeper::fitOnScreen() {
    const QScreen* screen = window_.screen();
    if (screen == nullptr) {
        return;
    }
    const QRect frame = outerFrame();
    QRect available = screen->availableGeometry();
    // At a fractional scale the toolkit rounds the window's place and size to device pixels,
    // which can take it one past the area's edge; a logical pixel to spare prevents that.
    const qreal ratio = window_.devicePixelRatioF();
    if (ratio != std::floor(ratio)) {
        available.adjust(0, 0, -1, -1);
    }
    const QPoint place = fittedFramePlace(frame, available);
    if (place != frame.topLeft()) {
        window_.move(window_.frameGeometry().topLeft() + place - frame.topLeft());
    }
}

QRect WindowKeeper::outerFrame() const {
    // Until its first exposure no window manager has framed the window: not asked then, which
    // spares the start a round trip to the X server.
    const std::optional<QMargins> frame =
        exposed_ ? window_system::shownFrame(window_) : std::nullopt;
    return frame ? window_.geometry().marginsAdded(*frame) : window_.frameGeometry();
}

void WindowKeeper::returnToDesignedPlace() {
    const QScreen* screen = window_.screen();
    const QRect inner = window_.geometry();
    if (screen == nullptr || inner.topLeft() == designedPlace_) {
        return;
    }
    const QRect frame = outerFrame().translated(designedPlace_ - inner.topLeft());
    if (screen->availableGeometry().contains(frame)) {
        window_.setGeometry(QRect(designedPlace_, inner.size()));
    }
}

void WindowKeeper::followScreen(QScreen* screen) {
    // A panel that appears or grows, or a smaller screen, can leave the window partly hidden.
    for (QScreen* other : QGuiApplication::screens()) {
        disconnect(other, &QScreen::availableGeometryChanged, this, nullptr);
    }
    if (screen != nullptr) {
        connect(screen, &QScreen::availableGeometryChanged, this, &WindowKeeper::fitOnScreen);
    }
}

}  // namespace desktop
