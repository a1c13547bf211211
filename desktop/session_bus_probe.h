// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <future>

namespace desktop {

// Whether the session bus answers at all. The toolkit waits on the bus without a limit, and its
// accessibility bridge does so from the first text set on the window: a bus that accepts a
// connection and then never answers (a hung daemon) would leave the pupil without a window.
enum class SessionBus {
    Unknown,  // no address, or it refused us: the toolkit does as it always does
    Answers,
    Silent,
};

// Asks the bus to greet a connection of this copy's own, apart from the toolkit's, and waits
// for its answer for at most the limit. Runs on a thread of its own; the future holds the
// answer within the limit whatever the bus does.
class SessionBusProbe {
public:
    explicit SessionBusProbe(std::chrono::milliseconds limit);
    [[nodiscard]] SessionBus result();

private:
    std::chrono::steady_clock::time_point deadline_;
    std::future<SessionBus> answer_;
};

// Points this process at no session bus, so that nothing in it, the toolkit included, waits on
// the one that does not answer.
void leaveSessionBus();

}  // namespace desktop
