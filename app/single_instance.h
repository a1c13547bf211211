// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// One copy of the program per desktop session. The first copy owns a well-known name on the
// session bus; a copy started while it runs asks it to come to the front, and ends. Where there
// is no session bus, every copy runs on its own.
class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.vedoznay.Vedoznay")

public:
    enum class Start {
        First,          // this copy runs the test
        HandedOver,     // the running copy came to the front; this one ends
        RunningSilent,  // a copy runs but did not answer; this one ends
    };

    // Claims the session's name, or hands over to the copy that holds it.
    [[nodiscard]] Start start();

public slots:
    // Called over the bus by a later copy; D-Bus methods are capitalised.
    Q_SCRIPTABLE void Activate();  // NOLINT(readability-identifier-naming)

signals:
    void activationRequested();
};
