// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include "desktop/launch_context.h"

namespace desktop {

// One copy of the program per desktop session. The first copy owns a well-known name on the
// session bus; a copy started while it runs passes it its launch, as desktop applications do
// (org.freedesktop.Application), so that it comes to the front, and ends. Every wait on the bus
// is bounded: where there is no bus, or the copy that holds the name does not answer, this copy
// runs on its own.
class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    enum class Start {
        First,         // this copy runs the test
        HolderEnded,   // the copy that held the name ended while asked: this one runs the test
        HandedOver,    // the running copy came to the front; this one ends
        HolderSilent,  // a copy holds the name but does not answer: this one runs the test
        BusSilent,     // the bus stopped answering: this one runs the test, without it
    };

    // The well-known name on the bus, and the path of the object the running copy offers there.
    SingleInstance(QString busName, QString objectPath);

    // Claims the session's name, or hands the launch over to the copy that holds it.
    [[nodiscard]] Start start(const LaunchContext& launch);

public slots:
    // Called over the bus by a later copy; D-Bus methods are capitalised.
    // NOLINTNEXTLINE(readability-identifier-naming)
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);

signals:
    void activationRequested(const desktop::LaunchContext& launch);

private:
    QString busName_;
    QString objectPath_;
};

}  // namespace desktop
