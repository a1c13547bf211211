// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/toolkit_bus.h"

#include <QDBusConnection>
#include <QGuiApplication>

namespace desktop {

std::function<void()> toolkitBusOpener() {
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland"))) {
        return {};
    }
    return [] { (void)QDBusConnection::sessionBus(); };
}

}  // namespace desktop
