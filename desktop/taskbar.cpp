// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/taskbar.h"

#include <QWidget>

#if defined(VEDOZNAY_HAVE_XCB) && QT_CONFIG(xcb)
#include "desktop/x11.h"
#endif

namespace desktop {

#if defined(VEDOZNAY_HAVE_XCB) && QT_CONFIG(xcb)

void keepOffTaskbar(QWidget& window) {
    xcb_connection_t* connection = x11::connection();
    if (connection == nullptr) {
        return;
    }
    const auto names = x11::atoms(connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"});
    if (names[0] == XCB_ATOM_NONE || names[1] == XCB_ATOM_NONE) {
        return;
    }
    // A window states its initial _NET_WM_STATE itself before it is mapped; Qt merges its own
    // states into what it finds there when it maps the window.
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, names[0], XCB_ATOM_ATOM, 32, 1,
                        &names[1]);
    xcb_flush(connection);
}

#else

void keepOffTaskbar(QWidget&) {}

#endif

}  // namespace desktop
