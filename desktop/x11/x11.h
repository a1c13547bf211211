// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the X11 requests are made with: the toolkit's connection, atoms, and the EWMH forms.
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace desktop::x11 {

// The program's connection to the X server; none on any other platform.
[[nodiscard]] xcb_connection_t* connection();
[[nodiscard]] xcb_window_t rootWindow(xcb_connection_t* connection);

// Atoms by name, in order: those not asked for before, asked for together in one round trip,
// and kept. XCB_ATOM_NONE for a failed one.
[[nodiscard]] std::vector<xcb_atom_t> atoms(xcb_connection_t* connection,
                                            std::initializer_list<const char*> names);

// A 32-bit client message about a window, sent to the root window, as EWMH frames a request
// to the window manager.
void sendToWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                         const std::array<std::uint32_t, 5>& data);

// A 32-bit CARDINAL property of a window; none where it is not set.
[[nodiscard]] std::vector<std::uint32_t> cardinals(xcb_connection_t* connection,
                                                   xcb_window_t window, xcb_atom_t property);

// Whether the window manager says it supports that EWMH atom (in _NET_SUPPORTED).
[[nodiscard]] bool supported(xcb_connection_t* connection, xcb_atom_t atom);

// The X border width of the window manager's outermost window holding this one (a child of the
// root); 0 for an unframed window.
[[nodiscard]] int frameBorderWidth(xcb_connection_t* connection, xcb_window_t window);

// How far that outermost window, its X border included, reaches beyond this one on each side;
// none for an unframed window.
[[nodiscard]] std::optional<QMargins> frameMargins(xcb_connection_t* connection,
                                                   xcb_window_t window);

// A filter of the X events the toolkit receives, in place from its making to its end.
class EventFilter : public QAbstractNativeEventFilter {
public:
    EventFilter();
    ~EventFilter() override;
    EventFilter(const EventFilter&) = delete;
    EventFilter& operator=(const EventFilter&) = delete;
};

}  // namespace desktop::x11
