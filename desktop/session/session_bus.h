// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <memory>
#include <string>

// libdbus's own types, kept out of the headers of those who use this one.
struct DBusConnection;
struct DBusMessage;

namespace desktop {

// How long any answer over the session bus is awaited: the bus itself, or the copy that runs.
// Past it the pupil gets a window of this copy's own.
inline constexpr std::chrono::milliseconds kBusAnswerLimit{1500};

// Whether the session bus answers at all. The toolkit waits on the bus without a limit, and its
// accessibility bridge does so from the first text set on the window: a bus that accepts a
// connection and then never answers (a hung daemon) would leave the pupil without a window.
enum class SessionBus {
    Unknown,  // no address, or it refused us: the toolkit does as it always does
    Answers,
    Silent,
};

struct BusConnectionCloser {
    void operator()(DBusConnection* connection) const;
};
using BusConnection = std::unique_ptr<DBusConnection, BusConnectionCloser>;

struct BusMessageUnref {
    void operator()(DBusMessage* message) const;
};
using BusMessage = std::unique_ptr<DBusMessage, BusMessageUnref>;

// A connection of this copy's own, apart from the toolkit's, that the bus has greeted.
struct SessionBusGreeting {
    SessionBus bus = SessionBus::Unknown;
    BusConnection connection;  // set where the bus answers
};

// The address the toolkit would take: the environment's, else the per-user socket that
// systemd's and dbus-daemon's user sessions offer. Empty where there is none.
[[nodiscard]] std::string sessionBusAddress();

// Connects and asks the bus to greet the connection (Hello), waiting at most the limit, which
// covers the authentication too. The connect itself can block (a full backlog): a caller that
// must not wait runs this on a thread of its own.
[[nodiscard]] SessionBusGreeting greetSessionBus(const std::string& address,
                                                 std::chrono::milliseconds limit);

// A call's answer: the reply, or none and whether that was for want of an answer within the
// limit (the callee is hung, or it ended before it answered) rather than an error it sent.
struct BusAnswer {
    BusMessage reply;
    bool silent = false;
};
[[nodiscard]] BusAnswer callWithin(DBusConnection& connection, DBusMessage& call,
                                   std::chrono::milliseconds limit);

// Points this process at no session bus, so that nothing in it, the toolkit included, waits on
// the one that does not answer.
void leaveSessionBus();

}  // namespace desktop
