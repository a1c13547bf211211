// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

namespace ui {

Announcer::Announcer(QWidget* parent) : QWidget(parent), announcement_(new Announcement(this)) {
    setObjectName(QStringLiteral("Announcer"));
    // Of no size, so that nothing of it is seen, clicked or read line by line.
    setGeometry(0, 0, 0, 0);
    announcement_->setGeometry(0, 0, 0, 0);
    announcement_->hide();
}

void Announcer::announce(const QString& text) {
    // Hidden and shown again, so that the same text twice is told twice.
    announcement_->hide();
    announcement_->setAccessibleName(text);
    announcement_->show();
}

}  // namespace ui
