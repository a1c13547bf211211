// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace ui {

// One thing told to a screen reader; a screen reader hears it as a notification.
class Announcement : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Tells a screen reader what changed in the window while its user stays where they are. Orca
// speaks labels only when they are reached, and Qt 6.4's bridge forwards no live regions and no
// announcements, but it does forward a notification's showing, which Orca speaks. The
// notification is shown afresh with each text, inside a tip of no size: Orca says a
// notification's context first, and a tip is where it stops, so that the window's title and
// its labels are not read again before each notification.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);

private:
    Announcement* announcement_;
};

}  // namespace ui
