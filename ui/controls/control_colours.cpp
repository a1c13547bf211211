// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/control_colours.h"

#include <QApplication>
#include <QWidget>

#include "ui/controls/contrast.h"

namespace ui {

void colourControl(QWidget& widget, ControlKind kind, const QColor& background,
                   const std::optional<QColor>& designedText) {
    QPalette palette = widget.palette();
    palette.setColor(backColorRole(kind), background);
    const QPalette::ColorRole text = foreColorRole(kind);
    palette.setColor(text, designedText
                               ? *designedText
                               : readableOn(QApplication::palette().color(text), background));
    if (kind == ControlKind::OptionButton) {
        // The style draws the mark's well in the Base colour and its dot in the Text colour.
        const QPalette& system = QApplication::palette();
        const MarkColours mark =
            readableMark({system.color(QPalette::Base), system.color(QPalette::Text)}, background);
        palette.setColor(QPalette::Base, mark.well);
        palette.setColor(QPalette::Text, mark.dot);
    }
    widget.setPalette(palette);
}

}  // namespace ui
