// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window/showing_asked_again.h"

#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "desktop/window/window_manager_notices.h"
#include "desktop/window/window_system.h"

namespace desktop {
namespace {

// A window manager at work answers a showing within a few milliseconds; one that is starting,
// within some tens. The first ask again comes after that, the others each twice as late as the
// one before, up to a longest wait, until the window has been unanswered for a while.
constexpr int kFirstMs = 100;
constexpr int kLongestMs = 1600;
constexpr int kGiveUpMs = 10000;

}  // namespace

ShowingAskedAgain::ShowingAskedAgain(QWidget& window, const WindowManagerNotices& notices)
    : QObject(&window), window_(window) {
    again_.setSingleShot(true);
    connect(&again_, &QTimer::timeout, this, &ShowingAskedAgain::askAgain);
    // The toolkit asks for the window to be mapped as it makes it visible.
    connect(window_.windowHandle(), &QWindow::visibleChanged, this, [this](bool visible) {
        if (visible) {
            intervalMs_ = kFirstMs;
            shownSince_.start();
            again_.start(intervalMs_);
        } else {
            again_.stop();
        }
    });
    connect(&notices, &WindowManagerNotices::mappedOrFramed, &again_, &QTimer::stop);
}

void ShowingAskedAgain::askAgain() {
    if (!window_.windowHandle()->isVisible() || !window_system::askToBeMapped(window_) ||
        shownSince_.hasExpired(kGiveUpMs)) {
        return;
    }
    intervalMs_ = std::min(2 * intervalMs_, kLongestMs);
    again_.start(intervalMs_);
}

}  // namespace desktop
