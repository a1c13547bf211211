// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace desktop {

// One copy of the program per desktop session. The first copy owns a well-known name on the
// session bus; a copy started while it runs asks it to come to the front, and ends. Where there
// is no session bus, every copy runs on its own.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Start {
        First,          // this copy runs the program
        HandedOver,     // the running copy came to the front; this one ends
        RunningSilent,  // a copy runs but did not answer; this one ends
    };

    // The bus name is also the name of the interface the object at objectPath offers.
    SingleInstance(QString busName, QString objectPath);

    // Claims the session's name, or hands over to the copy that holds it.
    [[nodiscard]] Start start();

public slots:
    // Called over the bus by a later copy; D-Bus methods are capitalised.
    Q_SCRIPTABLE void Activate();  // NOLINT(readability-identifier-naming)

signals:
    void activationRequested();

private:
    QString busName_;
    QString objectPath_;
};

}  // namespace desktop
