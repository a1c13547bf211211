// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window_frame.h"

#include <QCoreApplication>
#include <QWidget>

#if defined(VEDOZNAY_HAVE_XCB) && QT_CONFIG(xcb)
#include "desktop/x11.h"
#endif

namespace desktop {

#if defined(VEDOZNAY_HAVE_XCB) && QT_CONFIG(xcb)

// Reads the frame extents a window manager has stated for a window, and signals when they are
// stated anew. statedFrame keeps nothing between calls; FrameWatcher looks through the
// application's native events for a change of the same property and says only that it changed, so
// a listener calls statedFrame for the new values. Built without XCB, the other branch gives no
// frame and no signal.
std::optional<QMargins> statedFrame(const QWidget& window) {
    xcb_connection_t* connection = x11::connection();
    // winId() would create a native window where there is none, so the handle is looked at first.
    if (connection == nullptr || window.windowHandle() == nullptr) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto extents =
        x11::cardinals(connection, id, x11::atoms(connection, {"_NET_FRAME_EXTENTS"})[0]);
    if (extents.size() != 4) {
        return std::nullopt;
    }
    // The border widens all four sides: extents 4, 4, 24, 4 with a border of 1 give left 5, top
    // 25, right 5, bottom 5.
    const int border = x11::frameBorderWidth(connection, id);
    // _NET_FRAME_EXTENTS is left, right, top, bottom.
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                    static_cast<int>(extents[1]), static_cast<int>(extents[3])) +
           border;
}

FrameWatcher::FrameWatcher(QWidget& window) : QObject(&window), window_(window) {
    if (xcb_connection_t* connection = x11::connection()) {
        extentsAtom_ = x11::atoms(connection, {"_NET_FRAME_EXTENTS"})[0];
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

bool FrameWatcher::nativeEventFilter(const QByteArray& eventType, void* message,
                                     qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event sent by another client, so it is masked off before the type
    // is compared.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* notice = static_cast<const xcb_property_notify_event_t*>(message);
    if (notice->atom == extentsAtom_ && window_.windowHandle() != nullptr &&
        notice->window == static_cast<xcb_window_t>(window_.winId())) {
        emit frameChanged();
    }
    return false;
}

#else

std::optional<QMargins> statedFrame(const QWidget&) {
    return std::nullopt;
}

FrameWatcher::FrameWatcher(QWidget& window) : QObject(&window), window_(window) {}

bool FrameWatcher::nativeEventFilter(const QByteArray& /*eventType*/, void* /*message*/,
                                     qintptr* /*result*/) {
    return false;
}

#endif

FrameWatcher::~FrameWatcher() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

}  // namespace desktop
