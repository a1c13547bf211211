// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A build without X11: the toolkit's own calls are all the window has.
#include "desktop/window/window_system.h"

namespace desktop::window_system {

void keepOffTaskbar(QWidget& /*window*/) {}

std::optional<QMargins> shownFrame(const QWidget& /*window*/) {
    return std::nullopt;
}

bool comeForward(QWidget& /*window*/, QWidget& /*withKeyboard*/, const LaunchContext& /*launch*/) {
    return false;
}

bool askForKeyboard(QWidget& /*window*/, QWidget& /*box*/, std::uint32_t /*time*/) {
    return false;
}

struct CloseRequestTime::Listener {};

CloseRequestTime::CloseRequestTime(QWidget& /*window*/) {}

CloseRequestTime::~CloseRequestTime() = default;

std::optional<std::uint32_t> CloseRequestTime::last() const {
    return std::nullopt;
}

struct KeyboardKeptOnBox::Listener {};

// Taken by value, as the X11 backend keeps its own copy.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
KeyboardKeptOnBox::KeyboardKeptOnBox(QWidget& /*window*/, std::function<QWidget*()> /*openBox*/) {}

KeyboardKeptOnBox::~KeyboardKeptOnBox() = default;

void unminimise(QWidget& /*window*/) {}

bool askToBeMapped(QWidget& /*window*/) {
    return false;
}

bool onAnotherDesktop(const QWidget& /*window*/) {
    return false;
}

void endLaunch(const std::string& /*startupId*/) {}

}  // namespace desktop::window_system
