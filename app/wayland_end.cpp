// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wayland_end.h"

#include <QGuiApplication>
#include <QLatin1String>
#include <cstdio>
#include <cstdlib>

namespace app {

void endAtOnceOnWayland(int status) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    // What is written and not yet out goes out first: _Exit flushes nothing.
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace app
