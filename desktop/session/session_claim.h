// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <string>

#include "desktop/session/launch_context.h"
#include "desktop/session/session_bus.h"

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

// The claim of the session's one copy, made from the moment this is made on a connection and a
// thread of its own, beside the toolkit's start and the window's making: the bus greets the
// connection, then the copy claims the name or hands its launch over, by calling Activate on
// the running copy's object. Every wait has a limit.
class SessionClaim {
public:
    // The well-known name on the bus, and the path of the object the running copy offers there.
    // `onceGreeted`, where given, runs on the claim's thread once the bus has answered, before
    // the claim; result() waits for it then, so what it uses must outlive that call.
    SessionClaim(std::string busName, std::string objectPath, LaunchContext launch,
                 std::function<void()> onceGreeted = {});

    // Whether the bus greeted the connection, known within the bus's limit. From any thread.
    [[nodiscard]] SessionBus sessionBus() const;

    struct Result {
        Claim claim = Claim::First;
        BusConnection connection;  // where this copy owns the name: for its later copies' calls
    };
    // How the claim ended; where the bus did not answer, First with no connection.
    [[nodiscard]] Result result();

private:
    std::chrono::steady_clock::time_point deadline_;
    std::shared_future<SessionBus> greeted_;
    std::future<Result> claimed_;
};

}  // namespace desktop
