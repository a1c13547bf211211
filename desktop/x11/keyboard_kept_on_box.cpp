// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include <xcb/xinput.h>

#include <QWidget>
#include <cstdint>
#include <optional>
#include <utility>

#include "desktop/window/window_system.h"
#include "desktop/x11/x11.h"

namespace desktop::window_system {

struct KeyboardKeptOnBox::Listener : x11::EventFilter {
    Listener(xcb_connection_t* connection, xcb_window_t window, std::function<QWidget*()> openBox)
        : connection(connection), window(window), openBox(std::move(openBox)) {}

    // The toolkit hears the pointer through XInput 2 where the server has it, and through the
    // core events where not. Asked for only once a box is open, when a press matters: a round
    // trip to the server, which the window's start is spared.
    std::uint8_t inputOpcodeOnce() {
        if (!inputOpcode) {
            const xcb_query_extension_reply_t* input =
                xcb_get_extension_data(connection, &xcb_input_id);
            inputOpcode = input != nullptr && input->present != 0 ? input->major_opcode : 0;
        }
        return *inputOpcode;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message,
                           qintptr* /*result*/) override {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
            case XCB_BUTTON_PRESS:
                pressed(static_cast<const xcb_button_press_event_t*>(message)->event);
                break;
            case XCB_GE_GENERIC: {
                const auto* generic = static_cast<const xcb_ge_generic_event_t*>(message);
                if (openBox() != nullptr && inputOpcodeOnce() != 0 &&
                    generic->extension == inputOpcodeOnce() &&
                    (generic->event_type == XCB_INPUT_BUTTON_PRESS ||
                     generic->event_type == XCB_INPUT_TOUCH_BEGIN)) {
                    pressed(static_cast<const xcb_input_button_press_event_t*>(message)->event);
                }
                break;
            }
            case XCB_FOCUS_IN: {
                const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
                if (focus->event == window && focus->detail != XCB_NOTIFY_DETAIL_POINTER &&
                    std::exchange(pressedWithBox, false)) {
                    askTime();
                }
                break;
            }
            case XCB_PROPERTY_NOTIFY: {
                const auto* notice = static_cast<const xcb_property_notify_event_t*>(message);
                if (timeProperty != XCB_ATOM_NONE && notice->atom == timeProperty &&
                    notice->window == timeAskedOn) {
                    timeAskedOn = XCB_WINDOW_NONE;
                    giveToBox(notice->window, notice->time);
                }
                break;
            }
            default:
                break;
        }
        return false;
    }

    // A press on the window while a box is open over it, which the toolkit answers, once this
    // has heard it, by giving the window the X focus.
    void pressed(xcb_window_t on) {
        if (on == window) {
            pressedWithBox = openBox() != nullptr;
        }
    }

    // The toolkit has given the window the focus with a time of its own, which may be the
    // window manager's from its offer of the keyboard to the box (WM_TAKE_FOCUS), later than the
    // press's: a focus given with an earlier time than the last one is not given. A property's
    // change on the box tells the server's time now, no earlier than either.
    void askTime() {
        QWidget* box = openBox();
        if (box == nullptr) {
            return;
        }
        // Asked for only now: a round trip to the server, which the window's start is spared.
        if (timeProperty == XCB_ATOM_NONE) {
            timeProperty = x11::atoms(connection, {"_VEDOZNAY_FOCUS_TIME"})[0];
        }
        if (timeProperty == XCB_ATOM_NONE) {
            return;
        }
        timeAskedOn = static_cast<xcb_window_t>(box->winId());
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, timeAskedOn, timeProperty,
                            XCB_ATOM_CARDINAL, 32, 0, nullptr);
        xcb_flush(connection);
    }

    // The client with the keyboard hands it on to a window of its own, as the toolkit has just
    // done itself.
    void giveToBox(xcb_window_t box, xcb_timestamp_t time) {
        QWidget* open = openBox();
        if (open == nullptr || !open->isVisible() ||
            static_cast<xcb_window_t>(open->winId()) != box) {
            return;
        }
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, box, time);
        xcb_flush(connection);
    }

    xcb_connection_t* const connection;
    const xcb_window_t window;
    const std::function<QWidget*()> openBox;
    xcb_atom_t timeProperty = XCB_ATOM_NONE;
    std::optional<std::uint8_t> inputOpcode;
    bool pressedWithBox = false;
    xcb_window_t timeAskedOn = XCB_WINDOW_NONE;
};

KeyboardKeptOnBox::KeyboardKeptOnBox(QWidget& window, std::function<QWidget*()> openBox) {
    xcb_connection_t* connection = x11::connection();
    if (connection == nullptr) {
        return;
    }
    listener_ = std::make_unique<Listener>(connection, static_cast<xcb_window_t>(window.winId()),
                                           std::move(openBox));
}

KeyboardKeptOnBox::~KeyboardKeptOnBox() = default;

}  // namespace desktop::window_system
