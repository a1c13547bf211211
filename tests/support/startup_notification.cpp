// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A launcher's side of X11 startup notification, for the desktop checks:
//   startup-notification new NAME   begins a launch now, as a launcher does when the pupil
//                                   clicks, and prints its startup id (with the X server's time)
//   startup-notification watch      prints every startup-notification message sent on the
//                                   display, one a line, until it is ended
//   startup-notification time       prints the X server's time now
#include <xcb/xcb.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <string_view>

namespace {

// Speaks the X11 startup-notification protocol over a bare xcb connection, either as the sender or
// as a listener. main picks one mode: Begin makes a window, asks the server for its time, builds
// the id from it and broadcasts the message through Send, while Watch puts such broadcasts
// together again. Send and Watch must agree on the two atoms, the 20-byte pieces and the event
// mask on the root window. Replies and events from xcb are owned by the caller, so each is freed
// after use.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    // A null reply means the request failed; the caller then gets XCB_ATOM_NONE instead of a
    // crash.
    const xcb_atom_t result = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
}

// The server's time now: that of the notice of a change made to a window of our own.
std::uint32_t ServerTime(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t property = Atom(connection, "VEDOZNAY_CHECK_TIME");
    // Appending zero bytes leaves the property's value as it is, yet the server still sends a
    // PropertyNotify stamped with its own time.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, property, XCB_ATOM_STRING, 8, 0,
                        "");
    xcb_flush(connection);
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const bool notice = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
        // Copied out before the event is freed, and returned only if the event proves to be a
        // property notice.
        const std::uint32_t time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
        std::free(event);
        if (notice) {
            return time;
        }
    }
    std::fputs("startup-notification: the display went away\n", stderr);
    std::exit(1);
}

void Send(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
          const std::string& message) {
    const xcb_atom_t begin = Atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = Atom(connection, "_NET_STARTUP_INFO");
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 8;
    event.window = window;
    event.type = begin;
    // The closing zero byte is sent too, since it marks the end. A text of 20 characters makes 21
    // bytes and so two events, the second holding nothing but zeros.
    const std::size_t length = message.size() + 1;
    for (std::size_t sent = 0; sent < length; sent += 20) {
        // Clears what the previous piece left, so that a short last piece is padded with zeros.
        std::memset(event.data.data8, 0, 20);
        std::memcpy(event.data.data8, message.c_str() + sent,
                    std::min<std::size_t>(20, length - sent));
        // Goes to the clients that selected property changes on the root window, which is the mask
        // Watch selects.
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
        // Only the first piece carries the BEGIN type; a second BEGIN would make the listener
        // start over.
        event.type = more;
    }
    // Waiting for any reply flushes the queued events and makes sure the server has handled them
    // before the process ends. The reply itself is of no interest.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

xcb_window_t OwnWindow(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_window_t window = xcb_generate_id(connection);
    // ServerTime waits for a property notice on this window; without this mask none would come and
    // it would wait on.
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    return window;
}

int Time(xcb_connection_t* connection, xcb_window_t root) {
    std::printf("%u\n", ServerTime(connection, OwnWindow(connection, root)));
    return 0;
}

int Begin(xcb_connection_t* connection, xcb_window_t root, const char* name) {
    const xcb_window_t window = OwnWindow(connection, root);
    const std::uint32_t time = ServerTime(connection, window);
    const std::string id =
        std::string(name) + "-" + std::to_string(getpid()) + "_TIME" + std::to_string(time);
    Send(connection, root, window,
         "new: ID=\"" + id + "\" NAME=\"" + name + "\" SCREEN=0 DESKTOP=0");
    std::printf("%s\n", id.c_str());
    return 0;
}

int Watch(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_atom_t begin = Atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = Atom(connection, "_NET_STARTUP_INFO");
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // An event mask on a window is kept per client, so this doesn't disturb what others selected
    // on the root.
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    // Tells the caller that the listening has been asked for. The flush matters because stdout is
    // block-buffered when it goes to a pipe or a file.
    std::puts("watching");
    std::fflush(stdout);
    // Messages from several senders may interleave: each sender's window has its own.
    std::map<xcb_window_t, std::string> pending;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        // The top bit marks events made by xcb_send_event: a client message, 33, arrives as 161,
        // and 161 & 0x7f is 33 again.
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
            if (message->format == 8 && (message->type == begin || message->type == more)) {
                std::string& text = pending[message->window];
                if (message->type == begin) {
                    // A new BEGIN from the same window drops whatever was left of an unfinished
                    // message.
                    text.clear();
                }
                const auto* bytes = reinterpret_cast<const char*>(message->data.data8);
                const std::string_view piece(bytes, strnlen(bytes, 20));
                text += piece;
                // A piece shorter than 20 bytes held the closing zero, so the text is complete. A
                // 20-character text ends with an empty second piece, which passes this test as
                // well.
                if (piece.size() < 20) {
                    std::printf("%s\n", text.c_str());
                    std::fflush(stdout);
                    pending.erase(message->window);
                }
            }
        }
        std::free(event);
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, so the error has to be asked for.
    if (xcb_connection_has_error(connection) != 0) {
        std::fputs("startup-notification: no display\n", stderr);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    if (argc == 3 && std::string_view(argv[1]) == "new") {
        return Begin(connection, root, argv[2]);
    }
    if (argc == 2 && std::string_view(argv[1]) == "watch") {
        return Watch(connection, root);
    }
    if (argc == 2 && std::string_view(argv[1]) == "time") {
        return Time(connection, root);
    }
    std::fputs("usage: startup-notification new NAME | watch | time\n", stderr);
    return 2;
}
