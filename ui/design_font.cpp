// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design_font.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace ui {
namespace {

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

void chooseDesignFontFamily() {
    // Choosing the family once, here, spares the font matching a search for fallbacks to a
    // missing family at every size.
    designFamily() = installedDesignFamily();
}

QFont designFont(double points, bool bold) {
    QFont font(designFamily());
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

}  // namespace ui
