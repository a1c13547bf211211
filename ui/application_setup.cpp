// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application_setup.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QStyleFactory>

#include "pictures/images.h"
#include "ui/controls/frame_box.h"
#include "ui/controls/picture_control.h"
#include "ui/design_font.h"
#include "ui/form1.h"
#include "ui/screen_reader/announcer.h"
#include "ui/screen_reader/window_accessible.h"
#include "ui/window_texts.h"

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

}  // namespace

fonts::FontsInUse::Wanted fontsWanted() {
    return {.windowTexts = windowTexts(),
            .windowFamilies = designFamilies(),
            .messageTexts = messageTexts()};
}

void setUpApplication(fonts::FontsInUse& fonts) {
    // First of all: fontconfig's configuration must be settled before the toolkit reads it.
    useDesignFontFamily(
        fonts.settle({QApplication::font(), QApplication::font("QMessageBox"),
                      QApplication::font("QLabel"), QApplication::font("QPushButton")}));
    // Fusion looks the same on every desktop, so the window is what was designed.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(pictures::windowIcon());
    QAccessible::installFactory(accessibleRole);
}

void setUpApplication() {
    fonts::FontsInUse fonts(fontsWanted());
    setUpApplication(fonts);
}

}  // namespace ui
