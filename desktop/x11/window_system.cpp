// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window/window_system.h"

#include <QObject>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "desktop/x11/x11.h"

namespace desktop::window_system {
namespace {

constexpr std::uint32_t kFromApplication = 1;
constexpr std::uint32_t kOnEveryDesktop = 0xFFFFFFFF;

// The desktop shown, where the window is on another one.
std::optional<std::uint32_t> otherDesktop(xcb_connection_t* connection, xcb_window_t window) {
    const auto names = x11::atoms(connection, {"_NET_WM_DESKTOP", "_NET_CURRENT_DESKTOP"});
    const auto current = x11::cardinals(connection, x11::rootWindow(connection), names[1]);
    const auto own = x11::cardinals(connection, window, names[0]);
    if (current.empty() || own.empty() || own[0] == kOnEveryDesktop || own[0] == current[0]) {
        return std::nullopt;
    }
    return current[0];
}

// On another virtual desktop, the window is asked onto the pupil's: a window manager that would
// rather take the pupil to it may, but none leaves it where it cannot be seen.
void moveToCurrentDesktop(xcb_connection_t* connection, xcb_window_t window) {
    if (const std::optional<std::uint32_t> current = otherDesktop(connection, window)) {
        const xcb_atom_t desktop = x11::atoms(connection, {"_NET_WM_DESKTOP"})[0];
        x11::sendToWindowManager(connection, window, desktop,
                                 {*current, kFromApplication, 0, 0, 0});
    }
}

// The toolkit reads a window's state back at each notice of its change, a round trip to the
// server. Before the window is first mapped its state holds only what the program and the
// toolkit wrote there: the notice of the program's own change is kept from the toolkit, known by
// the window, the property and the request that made it, and this goes with it.
class OwnStateNotice : public QObject, x11::EventFilter {
public:
    OwnStateNotice(QWidget& window, xcb_window_t id, xcb_atom_t state, std::uint16_t sequence)
        : QObject(&window), id_(id), state_(state), sequence_(sequence) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message,
                           qintptr* /*result*/) override {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
            return false;
        }
        const auto* notice = static_cast<const xcb_property_notify_event_t*>(message);
        if (notice->window != id_ || notice->atom != state_) {
            return false;
        }
        deleteLater();
        return notice->sequence == sequence_;
    }

private:
    const xcb_window_t id_;
    const xcb_atom_t state_;
    const std::uint16_t sequence_;
};

}  // namespace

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
    const xcb_void_cookie_t stated = xcb_change_property(connection, XCB_PROP_MODE_APPEND, id,
                                                         names[0], XCB_ATOM_ATOM, 32, 1, &names[1]);
    // An event carries the low 16 bits of the sequence number of the request that made it.
    new OwnStateNotice(window, id, names[0], static_cast<std::uint16_t>(stated.sequence));
    xcb_flush(connection);
}

std::optional<QMargins> shownFrame(const QWidget& window) {
    xcb_connection_t* connection = x11::connection();
    if (connection == nullptr || window.windowHandle() == nullptr) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto extents =
        x11::cardinals(connection, id, x11::atoms(connection, {"_NET_FRAME_EXTENTS"})[0]);
    if (extents.size() != 4) {
        return x11::frameMargins(connection, id);
    }
    const int border = x11::frameBorderWidth(connection, id);
    // _NET_FRAME_EXTENTS is left, right, top, bottom.
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                    static_cast<int>(extents[1]), static_cast<int>(extents[3])) +
           border;
}

bool comeForward(QWidget& window, QWidget& withKeyboard, const LaunchContext& launch) {
    xcb_connection_t* connection = x11::connection();
    if (connection == nullptr) {
        return false;
    }
    moveToCurrentDesktop(connection, static_cast<xcb_window_t>(window.winId()));
    const auto names =
        x11::atoms(connection, {"_NET_ACTIVE_WINDOW", "_NET_STARTUP_ID", "UTF8_STRING"});
    const auto target = static_cast<xcb_window_t>(withKeyboard.winId());
    const std::string& id = x11LaunchId(launch);
    if (!id.empty()) {
        // A window manager that knows the launch ties it to the window that answers it, and may
        // bring that forward with the launch's own time: mutter does so for the activation
        // tokens of its Wayland launchers too, time or none in the id.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, target, names[1], names[2], 8,
                            static_cast<std::uint32_t>(id.size()), id.data());
    }
    window.raise();
    withKeyboard.raise();
    const std::optional<std::uint32_t> time = launchTime(id);
    if (!time || !x11::supported(connection, names[0])) {
        // Without the launch's time, or without a window manager that takes such requests
        // (twm gives the keyboard itself), the toolkit's own request is what is left; a window
        // manager that prevents focus stealing may refuse it.
        withKeyboard.activateWindow();
        xcb_flush(connection);
        return true;
    }
    x11::sendToWindowManager(connection, target, names[0], {kFromApplication, *time, 0, 0, 0});
    xcb_flush(connection);
    return true;
}

bool askForKeyboard(QWidget& window, QWidget& box, std::uint32_t time) {
    xcb_connection_t* connection = x11::connection();
    if (connection == nullptr) {
        return false;
    }
    const xcb_atom_t active = x11::atoms(connection, {"_NET_ACTIVE_WINDOW"})[0];
    if (!x11::supported(connection, active)) {
        return false;
    }
    x11::sendToWindowManager(
        connection, static_cast<xcb_window_t>(window.winId()), active,
        {kFromApplication, time, static_cast<std::uint32_t>(box.winId()), 0, 0});
    xcb_flush(connection);
    return true;
}

struct CloseRequestTime::Listener : x11::EventFilter {
    Listener(xcb_window_t window, xcb_atom_t protocols, xcb_atom_t deleteWindow)
        : window(window), protocols(protocols), deleteWindow(deleteWindow) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message,
                           qintptr* /*result*/) override {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (eventType != "xcb_generic_event_t" ||
            (event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
            return false;
        }
        const auto* request = static_cast<const xcb_client_message_event_t*>(message);
        // The toolkit closes the window on it; only its time is kept here.
        if (request->window == window && request->type == protocols && request->format == 32 &&
            request->data.data32[0] == deleteWindow &&
            request->data.data32[1] != XCB_CURRENT_TIME) {
            time = request->data.data32[1];
        }
        return false;
    }

    const xcb_window_t window;
    const xcb_atom_t protocols;
    const xcb_atom_t deleteWindow;
    std::optional<std::uint32_t> time;
};

CloseRequestTime::CloseRequestTime(QWidget& window) {
    xcb_connection_t* connection = x11::connection();
    if (connection == nullptr) {
        return;
    }
    const auto names = x11::atoms(connection, {"WM_PROTOCOLS", "WM_DELETE_WINDOW"});
    listener_ =
        std::make_unique<Listener>(static_cast<xcb_window_t>(window.winId()), names[0], names[1]);
}

CloseRequestTime::~CloseRequestTime() = default;

std::optional<std::uint32_t> CloseRequestTime::last() const {
    return listener_ != nullptr ? listener_->time : std::nullopt;
}

void unminimise(QWidget& window) {
    xcb_connection_t* connection = x11::connection();
    if (connection == nullptr) {
        return;
    }
    const xcb_atom_t active = x11::atoms(connection, {"_NET_ACTIVE_WINDOW"})[0];
    if (!x11::supported(connection, active)) {
        return;
    }
    // No time: the window undoes what was just done to it, nothing the pupil asked to see.
    x11::sendToWindowManager(connection, static_cast<xcb_window_t>(window.winId()), active,
                             {kFromApplication, XCB_CURRENT_TIME, 0, 0, 0});
    xcb_flush(connection);
}

bool askToBeMapped(QWidget& window) {
    xcb_connection_t* connection = x11::connection();
    if (connection == nullptr) {
        return false;
    }
    xcb_map_window(connection, static_cast<xcb_window_t>(window.winId()));
    xcb_flush(connection);
    return true;
}

bool onAnotherDesktop(const QWidget& window) {
    xcb_connection_t* connection = x11::connection();
    return connection != nullptr &&
           otherDesktop(connection, static_cast<xcb_window_t>(window.winId())).has_value();
}

void endLaunch(const std::string& startupId) {
    xcb_connection_t* connection = x11::connection();
    if (connection == nullptr || startupId.empty()) {
        return;
    }
    const auto names = x11::atoms(connection, {"_NET_STARTUP_INFO_BEGIN", "_NET_STARTUP_INFO"});
    const xcb_window_t root = x11::rootWindow(connection);
    // The message names a window of the sender's own while its pieces are on their way.
    const xcb_window_t sender = xcb_generate_id(connection);
    const std::uint32_t overrideRedirect = 1;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, sender, root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT,
                      &overrideRedirect);
    // Twenty bytes a piece, the closing NUL included.
    const std::string message = launchEndMessage(startupId);
    const std::size_t length = message.size() + 1;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 8;
    event.window = sender;
    event.type = names[0];
    constexpr std::size_t kPiece = sizeof(event.data.data8);
    for (std::size_t sent = 0; sent < length; sent += kPiece) {
        std::memset(event.data.data8, 0, kPiece);
        std::memcpy(event.data.data8, message.c_str() + sent, std::min(kPiece, length - sent));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
        event.type = names[1];
    }
    xcb_destroy_window(connection, sender);
    // The copy ends next: the pieces must have reached the server first.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace desktop::window_system
