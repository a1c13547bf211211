// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_setup.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFontDatabase>
#include <QStyleFactory>
#include <cmath>

#include "announcer.h"
#include "form1.h"
#include "frame_box.h"
#include "picture_control.h"
#include "pictures/images.h"
#include "window_accessible.h"

namespace ui {
namespace {

// Screen readers learn that the pictures are pictures, not empty panes, that the window is a
// dialog window, not a filler inside one, that the frame groups the answers, and that the
// announcer's texts are notifications (see Announcer).
QAccessibleInterface* accessibleRole(const QString& className, QObject* object) {
    const auto is = [&className](const QMetaObject& type) {
        return className == QLatin1String(type.className());
    };
    // Asked for every kind of object, the application among them: cast only what is a widget.
    const auto widget = [object] { return static_cast<QWidget*>(object); };
    if (is(PictureControl::staticMetaObject)) {
        return new QAccessibleWidget(widget(), QAccessible::Graphic);
    }
    if (is(Form1::staticMetaObject)) {
        return new WindowAccessible(widget());
    }
    if (is(FrameBox::staticMetaObject)) {
        return new QAccessibleWidget(widget(), QAccessible::Grouping);
    }
    if (is(Announcer::staticMetaObject)) {
        return new QAccessibleWidget(widget(), QAccessible::ToolTip);
    }
    if (is(Announcement::staticMetaObject)) {
        return new QAccessibleWidget(widget(), QAccessible::Notification);
    }
    return nullptr;
}

QString& designFamily() {
    static QString family = QString::fromLatin1(kDesignFontFamily);
    return family;
}

// The design font where it is installed, else Liberation Sans, which has Cyrillic glyphs and the
// metrics of the classic Windows sans serif. One look at the installed families: asking
// QFontDatabase::hasFamily of each candidate would run fontconfig's alias substitution for each.
QString installedDesignFamily() {
    const QStringList installed = QFontDatabase::families();
    for (const char* candidate : {kDesignFontFamily, "Liberation Sans", "Arimo", "Arial"}) {
        if (installed.contains(QLatin1String(candidate), Qt::CaseInsensitive)) {
            return QString::fromLatin1(candidate);
        }
    }
    return QString::fromLatin1(kDesignFontFamily);
}

}  // namespace

void setUpApplication() {
    // Fusion looks the same on every desktop, so the window is what was designed.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Choosing the family once, here, spares the font matching a search for fallbacks to a
    // missing family at every size.
    designFamily() = installedDesignFamily();
    QApplication::setWindowIcon(pictures::windowIcon());
    QAccessible::installFactory(accessibleRole);
}

QFont designFont(double points, bool bold) {
    QFont font(designFamily());
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

}  // namespace ui
