// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/session/session_bus.h"

#include <dbus/dbus.h>
#include <sys/stat.h>

#include <cstdlib>
#include <utility>

namespace desktop {

void BusConnectionCloser::operator()(DBusConnection* connection) const {
    // A private connection must be closed before its last reference goes; libdbus does not close
    // it on unref.
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
}

void BusMessageUnref::operator()(DBusMessage* message) const {
    dbus_message_unref(message);
}

std::string sessionBusAddress() {
    // A variable set to nothing counts as unset; any other value is returned unchecked.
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
    // A socket here does not yet mean a bus that answers; greetSessionBus finds that out.
    if (stat(socket.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode)) {
        return {};
    }
    return "unix:path=" + socket;
}

BusAnswer callWithin(DBusConnection& connection, DBusMessage& call,
                     std::chrono::milliseconds limit) {
    DBusError error;
    dbus_error_init(&error);
    // Blocks the calling thread for up to the limit. An error reply also comes back as a null
    // reply, with its name in the error.
    BusAnswer answer{BusMessage(dbus_connection_send_with_reply_and_block(
                         &connection, &call, static_cast<int>(limit.count()), &error)),
                     false};
    // An unset error matches neither name, so a call that got its reply is not silent; nor is one
    // refused with another error. The names are read before the error is freed.
    answer.silent = dbus_error_has_name(&error, DBUS_ERROR_NO_REPLY) != 0 ||
                    dbus_error_has_name(&error, DBUS_ERROR_TIMEOUT) != 0;
    dbus_error_free(&error);
    return answer;
}

SessionBusGreeting greetSessionBus(const std::string& address, std::chrono::milliseconds limit) {
    if (address.empty()) {
        return {};
    }
    DBusError error;
    dbus_error_init(&error);
    BusConnection connection(dbus_connection_open_private(address.c_str(), &error));
    dbus_error_free(&error);
    if (!connection) {
        return {};
    }
    // The bus takes no other call from a connection until Hello has given it a unique name.
    const BusMessage hello(dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS,
                                                        DBUS_INTERFACE_DBUS, "Hello"));
    const BusAnswer answer = callWithin(*connection, *hello, limit);
    if (answer.reply) {
        return {SessionBus::Answers, std::move(connection)};
    }
    // The connection is not handed on here: its owner closes it on return.
    return {answer.silent ? SessionBus::Silent : SessionBus::Unknown, nullptr};
}

void leaveSessionBus() {
    // An address that fails at once: with none at all, the bus library would start a bus of its
    // own for the display.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vedoznay-no-session-bus", 1);
}

}  // namespace desktop
