// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/single_instance.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <optional>
#include <utility>

#include "desktop/bus_limits.h"

namespace desktop {
namespace {

const QString kApplicationInterface = QStringLiteral("org.freedesktop.Application");
const QString kBusName = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");
// The platform data's keys, as GLib's and KDE's applications send them.
const QString kStartupIdKey = QStringLiteral("desktop-startup-id");
const QString kActivationTokenKey = QStringLiteral("activation-token");

// RequestName's flags and answers.
constexpr uint kAllowReplacement = 0x1;
constexpr uint kReplaceExisting = 0x2;
constexpr uint kDoNotQueue = 0x4;
constexpr uint kPrimaryOwner = 1;
constexpr uint kAlreadyOwner = 4;

// A question to the bus itself or to another copy, answered within the limit or not at all.
class BoundedBus {
public:
    explicit BoundedBus(QDBusConnection bus) : bus_(std::move(bus)) {}

    QDBusMessage call(const QString& service, const QString& path, const QString& interface,
                      const QString& method, const QVariantList& arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
        message.setArguments(arguments);
        QDBusMessage reply = bus_.call(message, QDBus::Block, kBusAnswerLimitMs);
        const QDBusError::ErrorType error = QDBusError(reply).type();
        silent_ = silent_ || error == QDBusError::NoReply || error == QDBusError::Timeout;
        return reply;
    }

    // Whether a question went unanswered. Of the bus daemon, that means the bus is hung; of
    // another copy, that it is, or that it ended while asked.
    [[nodiscard]] bool silent() const { return silent_; }
    void forgive() { silent_ = false; }

private:
    QDBusConnection bus_;
    bool silent_ = false;
};

std::optional<uint> requestName(BoundedBus& bus, const QString& name, uint flags) {
    const QDBusMessage reply = bus.call(kBusName, kBusPath, kBusName, QStringLiteral("RequestName"),
                                        {name, QVariant::fromValue(flags)});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return std::nullopt;
    }
    return reply.arguments().constFirst().toUInt();
}

// The unique name of the copy that holds the name; empty where none does.
QString holder(BoundedBus& bus, const QString& name) {
    const QDBusMessage reply =
        bus.call(kBusName, kBusPath, kBusName, QStringLiteral("GetNameOwner"), {name});
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
               ? reply.arguments().constFirst().toString()
               : QString();
}

QVariantMap platformData(const LaunchContext& launch) {
    QVariantMap data;
    if (!launch.startupId.empty()) {
        data.insert(kStartupIdKey, QString::fromStdString(launch.startupId));
    }
    if (!launch.activationToken.empty()) {
        data.insert(kActivationTokenKey, QString::fromStdString(launch.activationToken));
    }
    return data;
}

std::string launchId(const QVariantMap& data, const QString& key) {
    const QVariant value = data.value(key);
    if (value.metaType() != QMetaType::fromType<QString>()) {
        return {};
    }
    return usableLaunchId(value.toString().toStdString()).value_or(std::string());
}

}  // namespace

SingleInstance::SingleInstance(QString busName, QString objectPath)
    : busName_(std::move(busName)), objectPath_(std::move(objectPath)) {}

SingleInstance::Start SingleInstance::start(const LaunchContext& launch) {
    QDBusConnection connection = QDBusConnection::sessionBus();
    if (!connection.isConnected()) {
        return Start::First;
    }
    // The object is there before the name, so a copy that finds the name finds the object.
    connection.registerObject(objectPath_, this, QDBusConnection::ExportScriptableSlots);
    BoundedBus bus(connection);
    bool holderEnded = false;
    // A copy that is just ending, or ends while it is asked, lets the name go: then try again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::optional<uint> claim =
            requestName(bus, busName_, kAllowReplacement | kDoNotQueue);
        if (claim && (*claim == kPrimaryOwner || *claim == kAlreadyOwner)) {
            return holderEnded ? Start::HolderEnded : Start::First;
        }
        const QString running = claim ? holder(bus, busName_) : QString();
        if (bus.silent()) {
            return Start::BusSilent;
        }
        if (running.isEmpty()) {
            continue;
        }
        // Asked by its unique name: a copy that ends meanwhile is not mistaken for its successor.
        const QDBusMessage reply =
            bus.call(running, objectPath_, kApplicationInterface, QStringLiteral("Activate"),
                     {QVariant::fromValue(platformData(launch))});
        if (reply.type() == QDBusMessage::ReplyMessage) {
            return Start::HandedOver;
        }
        bus.forgive();
        if (holder(bus, busName_) != running) {
            holderEnded = true;
            continue;
        }
        if (bus.silent()) {
            return Start::BusSilent;
        }
        // Still there and silent (stopped, or hung): this copy takes the name over, so that later
        // starts come to a copy that answers.
        (void)requestName(bus, busName_, kReplaceExisting | kAllowReplacement | kDoNotQueue);
        return Start::HolderSilent;
    }
    return bus.silent() ? Start::BusSilent : Start::HolderSilent;
}

void SingleInstance::Activate(const QVariantMap& platformData) {
    // From another process: used only as the launch ids it is allowed to be.
    emit activationRequested(
        {launchId(platformData, kStartupIdKey), launchId(platformData, kActivationTokenKey)});
}

}  // namespace desktop
