// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <optional>
#include <string>

#include "desktop/session/launch_context.h"
#include "desktop/session/session_bus.h"

namespace desktop {

// The copy that runs the test, as the later copies find it on the session bus: on the
// connection that claimed the session's name, its object answers their calls to
// org.freedesktop.Application.Activate, from the toolkit's event loop, and passes on the launch
// each one hands over.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // With no connection (no bus, or one that does not answer) there is no one to answer.
    SingleInstance(BusConnection connection, const std::string& objectPath);

signals:
    void activationRequested(const desktop::LaunchContext& launch);

private:
    void dispatch();

    BusConnection connection_;
    // They go before the connection whose socket they watch.
    std::optional<QSocketNotifier> reader_;
    std::optional<QSocketNotifier> writer_;
};

}  // namespace desktop
