// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design_font.h"

#include <cmath>

namespace ui {
namespace {

QString& designFamily() {
    static QString family = QString::fromLatin1(kDesignFontFamily);
    return family;
}

}  // namespace

QStringList designFamilies() {
    return {QString::fromLatin1(kDesignFontFamily), QStringLiteral("Liberation Sans"),
            QStringLiteral("Arimo"), QStringLiteral("Arial")};
}

void useDesignFontFamily(const QString& family) {
    // Choosing the family once spares the font matching a search for fallbacks to a missing
    // family at every size.
    designFamily() = family;
}

QFont designFont(double points, bool bold) {
    QFont font(designFamily());
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

}  // namespace ui
