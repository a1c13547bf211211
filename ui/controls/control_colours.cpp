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
    widget.setPalette(palette);
}

}  // namespace ui
