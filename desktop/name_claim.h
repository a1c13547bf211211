// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "desktop/launch_context.h"
#include "desktop/session_bus.h"

namespace desktop {

// How a claim on the session's well-known name ended.
enum class Claim {
    First,         // this copy owns the name and runs the test
    HolderEnded,   // the copy that held the name ended while asked: this one owns it now
    HandedOver,    // the running copy took the launch and comes to the front; this one ends
    HolderSilent,  // a copy holds the name but does not answer: this one took the name over
    BusSilent,     // the bus stopped answering: this one runs the test, without it
};

// The platform data's keys, as GLib's and KDE's applications send them in
// org.freedesktop.Application.Activate.
inline constexpr char kStartupIdKey[] = "desktop-startup-id";
inline constexpr char kActivationTokenKey[] = "activation-token";
inline constexpr char kApplicationInterface[] = "org.freedesktop.Application";

// Claims the name on the connection, or hands the launch over to the copy that holds it, by
// calling Activate on its object at `objectPath`. Every question waits at most the bus's limit.
[[nodiscard]] Claim claimName(DBusConnection& connection, const std::string& name,
                              const std::string& objectPath, const LaunchContext& launch);

}  // namespace desktop
