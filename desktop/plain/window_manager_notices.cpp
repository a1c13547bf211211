// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A build without X11 hears nothing of window managers beyond what the toolkit passes on.
#include "desktop/window/window_manager_notices.h"

#include <QWidget>

namespace desktop {

WindowManagerNotices::WindowManagerNotices(QWidget& window) : QObject(&window), window_(window) {}

WindowManagerNotices::~WindowManagerNotices() = default;

bool WindowManagerNotices::nativeEventFilter(const QByteArray& /*eventType*/, void* /*message*/,
                                             qintptr* /*result*/) {
    return false;
}

}  // namespace desktop
