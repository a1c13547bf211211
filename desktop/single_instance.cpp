// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/single_instance.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <utility>

namespace desktop {
namespace {

constexpr int kAnswerTimeoutMs = 5000;

}  // namespace

SingleInstance::SingleInstance(QString busName, QString objectPath)
    : busName_(std::move(busName)), objectPath_(std::move(objectPath)) {}

SingleInstance::Start SingleInstance::start() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return Start::First;
    }
    // The object is there before the name, so a copy that finds the name finds the object.
    bus.registerObject(objectPath_, busName_, this, QDBusConnection::ExportScriptableSlots);
    // A copy that is just ending still holds the name for a moment: then try again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (bus.registerService(busName_)) {
            return Start::First;
        }
        const QDBusMessage reply =
            bus.call(QDBusMessage::createMethodCall(busName_, objectPath_, busName_,
                                                    QStringLiteral("Activate")),
                     QDBus::Block, kAnswerTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage) {
            return Start::HandedOver;
        }
        // The name was let go between the two calls: the copy that held it has ended.
        if (QDBusError(reply).type() != QDBusError::ServiceUnknown) {
            return Start::RunningSilent;
        }
    }
    return Start::RunningSilent;
}

void SingleInstance::Activate() {
    emit activationRequested();
}

}  // namespace desktop
