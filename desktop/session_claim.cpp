// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/session_claim.h"

#include <thread>
#include <utility>

#include "desktop/bus_limits.h"

namespace desktop {

SessionClaim::SessionClaim(std::string busName, std::string objectPath, LaunchContext launch,
                           std::function<void()> onceGreeted)
    : deadline_(std::chrono::steady_clock::now() + kBusAnswerLimit) {
    std::promise<SessionBus> greeted;
    std::promise<Result> claimed;
    greeted_ = greeted.get_future().share();
    claimed_ = claimed.get_future();
    // Detached: a connect() that blocks (a full backlog) must not hold the program's exit. It
    // owns copies of all it uses, and claims nothing once the program has stopped waiting.
    std::thread([greeted = std::move(greeted), claimed = std::move(claimed),
                 address = sessionBusAddress(), busName = std::move(busName),
                 objectPath = std::move(objectPath), launch = std::move(launch),
                 onceGreeted = std::move(onceGreeted), deadline = deadline_]() mutable {
        SessionBusGreeting greeting = greetSessionBus(address, kBusAnswerLimit);
        greeted.set_value(greeting.bus);
        if (!greeting.connection || std::chrono::steady_clock::now() > deadline) {
            claimed.set_value({});
            return;
        }
        if (onceGreeted) {
            onceGreeted();
        }
        const Claim claim = claimName(*greeting.connection, busName, objectPath, launch);
        claimed.set_value(
            {claim, claim == Claim::HandedOver ? nullptr : std::move(greeting.connection)});
    }).detach();
}

SessionBus SessionClaim::sessionBus() const {
    // A copy for each caller, as a shared future is safe to wait on from many threads.
    const std::shared_future<SessionBus> greeted = greeted_;
    // A moment past the bus's own limit, for the thread to report it.
    constexpr auto kReportMargin = std::chrono::milliseconds(200);
    return greeted.wait_until(deadline_ + kReportMargin) == std::future_status::ready
               ? greeted.get()
               : SessionBus::Silent;
}

SessionClaim::Result SessionClaim::result() {
    // Each of the claim's questions has its limit; a bus that never greeted gets none.
    if (sessionBus() != SessionBus::Answers) {
        return {};
    }
    return claimed_.get();
}

}  // namespace desktop
