// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display_failure_guard.h"

#include <unistd.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdio>

namespace app {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QList<HeldMessage>& heldMessages() {
    static QList<HeldMessage> held;
    return held;
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // While the toolkit starts, a fatal report means that no display could be opened.
        std::fputs("vedoznay: cannot open a display; it needs a graphical desktop session\n",
                   stderr);
        _exit(1);
    }
    heldMessages().append(
        {type, QByteArray(context.category != nullptr ? context.category : ""), text});
}

}  // namespace

DisplayFailureGuard::DisplayFailureGuard() : previous_(qInstallMessageHandler(holdBack)) {}

DisplayFailureGuard::~DisplayFailureGuard() {
    qInstallMessageHandler(previous_);
    for (const HeldMessage& message : heldMessages()) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previous_(message.type, context, message.text);
    }
    heldMessages().clear();
}

}  // namespace app
