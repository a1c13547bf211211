// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screen_reader/screen_reader_visibility.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>
#include <QWidget>

namespace ui {

void tellScreenReadersVisible(QWidget& widget) {
    if (!QAccessible::isActive()) {
        return;
    }
    // The connection Qt's bridge opens to the accessibility bus, and the path it gives each
    // object there.
    const QDBusConnection bus(QStringLiteral("a11y"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    if (!bus.isConnected() || accessible == nullptr) {
        return;
    }
    QDBusMessage event = QDBusMessage::createSignal(
        QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(accessible)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
    event << QStringLiteral("visible") << 1 << 0 << QVariant::fromValue(QDBusVariant(0))
          << QVariantMap();
    bus.send(event);
}

}  // namespace ui
