// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window/window_manager_notices.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "desktop/x11/x11.h"

namespace desktop {

// Turns X11 events about one window into signals, and keeps requests meant for the window manager
// from the toolkit. The constructor looks up the atoms and widens the program's event mask on the
// root window before it installs the filter, which then tests events against those atoms and the
// window's id. Without an X11 connection it returns early and no filter is installed. The filter's
// result counts as much as its signals: true withholds the event from the toolkit.
WindowManagerNotices::WindowManagerNotices(QWidget& window) : QObject(&window), window_(window) {
    xcb_connection_t* connection = x11::connection();
    if (connection == nullptr) {
        return;
    }
    // The root's event mask comes back with the atoms, all in one round trip. The requests to
    // the window manager follow the five atoms this listens for.
    const xcb_window_t root = x11::rootWindow(connection);
    root_ = root;
    const xcb_get_window_attributes_cookie_t rootAttributes =
        xcb_get_window_attributes(connection, root);
    const auto names = x11::atoms(
        connection,
        {"_NET_FRAME_EXTENTS", "_NET_WM_STATE", "_NET_WM_STATE_MAXIMIZED_VERT",
         "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_FULLSCREEN", "_NET_ACTIVE_WINDOW",
         "WM_CHANGE_STATE", "_KDE_WM_CHANGE_STATE", "_NET_WM_DESKTOP", "_NET_CLOSE_WINDOW",
         "_NET_MOVERESIZE_WINDOW", "_NET_WM_MOVERESIZE", "_NET_RESTACK_WINDOW",
         "_NET_REQUEST_FRAME_EXTENTS", "_NET_WM_FULLSCREEN_MONITORS"});
    extentsAtom_ = names[0];
    stateAtom_ = names[1];
    maximisedAtoms_[0] = names[2];
    maximisedAtoms_[1] = names[3];
    fullScreenAtom_ = names[4];
    // Taken by position: the ten names from the sixth on are request types, so a change to the
    // order above has to move this offset too. _NET_WM_STATE names both a property and a request,
    // so it is added from the first five.
    windowManagerRequests_.assign(names.begin() + 5, names.end());
    windowManagerRequests_.push_back(stateAtom_);
    // Requests to the window manager go to the root window; the program hears them too once it
    // listens there for its children's changes as well as for what the toolkit listens for.
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, rootAttributes, nullptr);
    // Setting a mask replaces this client's whole earlier one on the root, so the new bit is
    // joined to what was there. Without a reply that mask is unknown and is left alone.
    if (attributes != nullptr) {
        const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        std::free(attributes);
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool WindowManagerNotices::nativeEventFilter(const QByteArray& eventType, void* message,
                                             qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // Its own id while it has a native window. Asked for the id of a window whose native window
    // is gone, as it is while the window is destroyed at the program's end, the toolkit would
    // make it a new one, with every property a window manager reads.
    const auto id = static_cast<xcb_window_t>(window_.internalWinId());
    if (id == 0) {
        return false;
    }
    switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* notice = static_cast<const xcb_property_notify_event_t*>(message);
            if (notice->atom == extentsAtom_ && notice->window == id) {
                emit frameChanged();
            }
            break;
        }
        case XCB_MAP_NOTIFY:
            if (static_cast<const xcb_map_notify_event_t*>(message)->window == id) {
                emit mappedOrFramed();
            }
            break;
        case XCB_REPARENT_NOTIFY: {
            const auto* notice = static_cast<const xcb_reparent_notify_event_t*>(message);
            if (notice->window == id && notice->parent != root_) {
                emit mappedOrFramed();
            }
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            const auto* request = static_cast<const xcb_client_message_event_t*>(message);
            const bool forWindowManager =
                std::find(windowManagerRequests_.begin(), windowManagerRequests_.end(),
                          request->type) != windowManagerRequests_.end();
            constexpr std::uint32_t kRemove = 0;
            if (request->type != stateAtom_ || request->window != id || request->format != 32 ||
                request->data.data32[0] == kRemove) {
                return forWindowManager;
            }
            for (const std::uint32_t state : {request->data.data32[1], request->data.data32[2]}) {
                if (state != 0 && (state == maximisedAtoms_[0] || state == maximisedAtoms_[1] ||
                                   state == fullScreenAtom_)) {
                    emit stateAsked();
                    break;
                }
            }
            return forWindowManager;
        }
        default:
            break;
    }
    return false;
}

WindowManagerNotices::~WindowManagerNotices() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

}  // namespace desktop
