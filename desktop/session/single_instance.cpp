// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/session/single_instance.h"

#include <dbus/dbus.h>

#include <cstring>
#include <utility>

#include "desktop/session/session_claim.h"

namespace desktop {
namespace {

// The launch another copy passed: from another process, so used only as the launch ids it is
// allowed to be. The bus library has checked the message against its signature, a{sv}.
LaunchContext launchFromPlatformData(DBusMessage& message) {
    LaunchContext launch;
    DBusMessageIter arguments;
    DBusMessageIter data;
    dbus_message_iter_init(&message, &arguments);
    dbus_message_iter_recurse(&arguments, &data);
    for (; dbus_message_iter_get_arg_type(&data) == DBUS_TYPE_DICT_ENTRY;
         dbus_message_iter_next(&data)) {
        DBusMessageIter entry;
        DBusMessageIter value;
        const char* key = nullptr;
        const char* id = nullptr;
        dbus_message_iter_recurse(&data, &entry);
        dbus_message_iter_get_basic(&entry, &key);
        dbus_message_iter_next(&entry);
        dbus_message_iter_recurse(&entry, &value);
        if (dbus_message_iter_get_arg_type(&value) != DBUS_TYPE_STRING) {
            continue;
        }
        dbus_message_iter_get_basic(&value, &id);
        std::string usable = usableLaunchId(id).value_or(std::string());
        if (std::strcmp(key, kStartupIdKey) == 0) {
            launch.startupId = std::move(usable);
        } else if (std::strcmp(key, kActivationTokenKey) == 0) {
            launch.activationToken = std::move(usable);
        }
    }
    return launch;
}

// What the object offers, for the tools that ask before they call (gdbus, d-spy).
constexpr char kDescription[] =
    "<!DOCTYPE node PUBLIC \"-//freedesktop//DTD D-BUS Object Introspection 1.0//EN\"\n"
    " \"http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd\">\n"
    "<node><interface name=\"org.freedesktop.Application\"><method name=\"Activate\">"
    "<arg name=\"platform_data\" type=\"a{sv}\" direction=\"in\"/></method></interface>"
    "</node>\n";

DBusHandlerResult describe(DBusConnection* bus, DBusMessage* message) {
    const BusMessage reply(dbus_message_new_method_return(message));
    const char* text = kDescription;
    dbus_message_append_args(reply.get(), DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID);
    dbus_connection_send(bus, reply.get(), nullptr);
    return DBUS_HANDLER_RESULT_HANDLED;
}

DBusHandlerResult answer(DBusConnection* bus, DBusMessage* message, void* self) {
    if (dbus_message_is_method_call(message, DBUS_INTERFACE_INTROSPECTABLE, "Introspect") != 0) {
        return describe(bus, message);
    }
    if (dbus_message_is_method_call(message, kApplicationInterface, "Activate") == 0 ||
        dbus_message_has_signature(message, "a{sv}") == 0) {
        return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    }
    // The answer goes first, so that the copy that asked can end while this one comes forward.
    const BusMessage reply(dbus_message_new_method_return(message));
    dbus_connection_send(bus, reply.get(), nullptr);
    emit static_cast<SingleInstance*>(self)->activationRequested(launchFromPlatformData(*message));
    return DBUS_HANDLER_RESULT_HANDLED;
}

}  // namespace

SingleInstance::SingleInstance(BusConnection connection, const std::string& objectPath)
    : connection_(std::move(connection)) {
    if (!connection_) {
        return;
    }
    static const DBusObjectPathVTable kObject{nullptr, &answer, nullptr, nullptr, nullptr, nullptr};
    dbus_connection_register_object_path(connection_.get(), objectPath.c_str(), &kObject, this);
    int socket = -1;
    dbus_connection_get_unix_fd(connection_.get(), &socket);
    reader_.emplace(socket, QSocketNotifier::Read);
    writer_.emplace(socket, QSocketNotifier::Write);
    connect(&*reader_, &QSocketNotifier::activated, this, &SingleInstance::dispatch);
    connect(&*writer_, &QSocketNotifier::activated, this, &SingleInstance::dispatch);
    // Calls that came while the name was claimed wait in the connection's queue already.
    dispatch();
}

void SingleInstance::dispatch() {
    DBusConnection* bus = connection_.get();
    // Never blocks: takes in what has come and writes what it can of the answers.
    dbus_connection_read_write(bus, 0);
    while (dbus_connection_dispatch(bus) == DBUS_DISPATCH_DATA_REMAINS) {
    }
    const bool connected = dbus_connection_get_is_connected(bus) != 0;
    reader_->setEnabled(connected);
    writer_->setEnabled(connected && dbus_connection_has_messages_to_send(bus) != 0);
}

}  // namespace desktop
