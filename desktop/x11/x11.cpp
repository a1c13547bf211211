// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/x11/x11.h"

#include <QtGui/qguiapplication_platform.h>
#if !QT_CONFIG(xcb)
#error "The X11 requests need Qt's xcb platform; build without them: -DVEDOZNAY_X11=OFF"
#endif
#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace desktop::x11 {
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

}  // namespace

xcb_connection_t* connection() {
    // Other platforms (offscreen among them) may answer for X11 too, without a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

std::vector<xcb_atom_t> atoms(xcb_connection_t* connection,
                              std::initializer_list<const char*> names) {
    // An atom lasts as long as the server, and the program has the one connection to it: each
    // name costs a round trip once, not at every step of the window's start that needs it.
    static std::map<std::string, xcb_atom_t, std::less<>> known;
    std::vector<std::pair<const char*, xcb_intern_atom_cookie_t>> asked;
    for (const char* name : names) {
        if (!known.contains(name)) {
            asked.emplace_back(
                name, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)),
                                      name));
        }
    }
    for (const auto& [name, cookie] : asked) {
        const ReplyPointer<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookie, nullptr));
        if (reply != nullptr) {
            known.emplace(name, reply->atom);
        }
    }
    std::vector<xcb_atom_t> result;
    result.reserve(names.size());
    for (const char* name : names) {
        const auto found = known.find(name);
        result.push_back(found != known.end() ? found->second : xcb_atom_t{XCB_ATOM_NONE});
    }
    return result;
}

void sendToWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                         const std::array<std::uint32_t, 5>& data) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    std::memcpy(event.data.data32, data.data(), sizeof(event.data.data32));
    xcb_send_event(connection, 0, rootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
}

std::vector<std::uint32_t> cardinals(xcb_connection_t* connection, xcb_window_t window,
                                     xcb_atom_t property) {
    const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_CARDINAL, 0, 16),
        nullptr));
    if (reply == nullptr || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

bool supported(xcb_connection_t* connection, xcb_atom_t atom) {
    const xcb_atom_t list = atoms(connection, {"_NET_SUPPORTED"})[0];
    const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, rootWindow(connection), list, XCB_ATOM_ATOM, 0, 4096),
        nullptr));
    if (reply == nullptr || reply->format != 32) {
        return false;
    }
    const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const auto* end = values + xcb_get_property_value_length(reply.get()) / 4;
    return std::find(values, end, atom) != end;
}

namespace {

// The window manager's outermost window holding this one, a child of the root; the window
// itself where none holds it.
xcb_window_t outermost(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_window_t root = rootWindow(connection);
    xcb_window_t outer = window;
    // A frame is a few windows deep at most.
    for (int depth = 0; depth < 8; ++depth) {
        const ReplyPointer<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, outer), nullptr));
        if (tree == nullptr || tree->parent == root || tree->parent == XCB_WINDOW_NONE) {
            break;
        }
        outer = tree->parent;
    }
    return outer;
}

}  // namespace

int frameBorderWidth(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_window_t outer = outermost(connection, window);
    if (outer == window) {
        return 0;
    }
    const ReplyPointer<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, outer), nullptr));
    return geometry != nullptr ? geometry->border_width : 0;
}

std::optional<QMargins> frameMargins(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_window_t outer = outermost(connection, window);
    if (outer == window) {
        return std::nullopt;
    }
    // Asked together: one round trip for the three answers.
    const xcb_get_geometry_cookie_t outerCookie = xcb_get_geometry(connection, outer);
    const xcb_get_geometry_cookie_t innerCookie = xcb_get_geometry(connection, window);
    const xcb_translate_coordinates_cookie_t offsetCookie =
        xcb_translate_coordinates(connection, window, outer, 0, 0);
    const ReplyPointer<xcb_get_geometry_reply_t> frame(
        xcb_get_geometry_reply(connection, outerCookie, nullptr));
    const ReplyPointer<xcb_get_geometry_reply_t> inner(
        xcb_get_geometry_reply(connection, innerCookie, nullptr));
    const ReplyPointer<xcb_translate_coordinates_reply_t> offset(
        xcb_translate_coordinates_reply(connection, offsetCookie, nullptr));
    if (frame == nullptr || inner == nullptr || offset == nullptr) {
        return std::nullopt;
    }
    // The offset is from the frame window's inside, within its border.
    const int border = frame->border_width;
    const int left = offset->dst_x;
    const int top = offset->dst_y;
    return QMargins(left + border, top + border, frame->width - inner->width - left + border,
                    frame->height - inner->height - top + border);
}

EventFilter::EventFilter() {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

EventFilter::~EventFilter() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

}  // namespace desktop::x11
