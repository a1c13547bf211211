// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/taskbar.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(VEDOZNAY_HAVE_XCB) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif

namespace desktop {

#if defined(VEDOZNAY_HAVE_XCB) && QT_CONFIG(xcb)
namespace {

xcb_intern_atom_cookie_t askForAtom(xcb_connection_t* connection, const char* name) {
    return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
}

xcb_atom_t atomOf(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

}  // namespace

void keepOffTaskbar(QWidget& window) {
    // Other platforms (offscreen among them) may answer for X11 too, without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || connection == nullptr) {
        return;
    }
    // Both questions go out before the first answer is awaited: one round trip, not two.
    const xcb_intern_atom_cookie_t stateCookie = askForAtom(connection, "_NET_WM_STATE");
    const xcb_intern_atom_cookie_t skipCookie =
        askForAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t state = atomOf(connection, stateCookie);
    const xcb_atom_t skipTaskbar = atomOf(connection, skipCookie);
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE) {
        return;
    }
    // A window states its initial _NET_WM_STATE itself before it is mapped; Qt merges its own
    // states into what it finds there when it maps the window.
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1,
                        &skipTaskbar);
    xcb_flush(connection);
}

#else

void keepOffTaskbar(QWidget&) {}

#endif

}  // namespace desktop
