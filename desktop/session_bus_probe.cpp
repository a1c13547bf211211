// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/session_bus_probe.h"

#include <dbus/dbus.h>
#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace desktop {
namespace {

// The address the toolkit would take: the environment's, else the per-user socket that
// systemd's and dbus-daemon's user sessions offer.
std::string sessionBusAddress() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        address != nullptr && *address != '\0') {
        return address;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') {
        return {};
    }
    const std::string socket = std::string(runtime) + "/bus";
    struct stat status {};
    if (stat(socket.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode)) {
        return {};
    }
    return "unix:path=" + socket;
}

struct ConnectionCloser {
    void operator()(DBusConnection* connection) const {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};

SessionBus probe(const std::string& address, int limitMs) {
    if (address.empty()) {
        return SessionBus::Unknown;
    }
    DBusError error;
    dbus_error_init(&error);
    const std::unique_ptr<DBusConnection, ConnectionCloser> connection(
        dbus_connection_open_private(address.c_str(), &error));
    if (!connection) {
        dbus_error_free(&error);
        return SessionBus::Unknown;
    }
    DBusMessage* hello = dbus_message_new_method_call(
        "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello");
    // The limit covers the authentication too, which comes first on a new connection.
    DBusMessage* reply =
        dbus_connection_send_with_reply_and_block(connection.get(), hello, limitMs, &error);
    dbus_message_unref(hello);
    if (reply != nullptr) {
        dbus_message_unref(reply);
        return SessionBus::Answers;
    }
    const bool timedOut = dbus_error_has_name(&error, DBUS_ERROR_NO_REPLY) != 0 ||
                          dbus_error_has_name(&error, DBUS_ERROR_TIMEOUT) != 0;
    dbus_error_free(&error);
    return timedOut ? SessionBus::Silent : SessionBus::Unknown;
}

}  // namespace

SessionBusProbe::SessionBusProbe(std::chrono::milliseconds limit)
    : deadline_(std::chrono::steady_clock::now() + limit) {
    std::promise<SessionBus> promise;
    answer_ = promise.get_future();
    // Detached: a connect() that blocks (a full backlog) must not hold the program's exit.
    std::thread([promise = std::move(promise), address = sessionBusAddress(),
                 limitMs = static_cast<int>(limit.count())]() mutable {
        promise.set_value(probe(address, limitMs));
    }).detach();
}

SessionBus SessionBusProbe::result() {
    // A moment past the bus's own limit, for the thread to report it.
    constexpr auto kReportMargin = std::chrono::milliseconds(200);
    if (answer_.wait_until(deadline_ + kReportMargin) != std::future_status::ready) {
        return SessionBus::Silent;
    }
    return answer_.get();
}

void leaveSessionBus() {
    // An address that fails at once: with none at all, the bus library would start a bus of its
    // own for the display.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vedoznay-no-session-bus", 1);
}

}  // namespace desktop
