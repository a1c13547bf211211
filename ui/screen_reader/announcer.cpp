// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screen_reader/announcer.h"

namespace ui {
namespace {

constexpr int kOutOfSight = -10000;

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent), announcement_(new Announcement(this)) {
    setObjectName(QStringLiteral("Announcer"));
    // Of no size and far above and left of the screen, so that nothing of it is seen or clicked,
    // and a screen reader reading the window line by line passes it by.
    setGeometry(kOutOfSight, kOutOfSight, 0, 0);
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
