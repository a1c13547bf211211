// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <string>

#include "desktop/launch_context.h"
#include "desktop/name_claim.h"
#include "desktop/session_bus.h"

namespace desktop {

// The claim of the session's one copy, made from the moment this is made on a connection and a
// thread of its own, beside the toolkit's start and the window's making: the bus greets the
// connection, then the copy claims the name or hands its launch over. Every wait has a limit.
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
