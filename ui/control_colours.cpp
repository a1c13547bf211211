// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control_colours.h"

#include <QApplication>
#include <QWidget>

#include "ui/contrast.h"
#include "ui/palette_roles.h"
#include "ui/to_qt.h"

namespace ui {

void colourControl(QWidget& widget, const ControlDesign& design, const QColor& background) {
    QPalette palette = widget.palette();
    palette.setColor(backColorRole(design.kind), background);
    const QPalette::ColorRole text = foreColorRole(design.kind);
    palette.setColor(text, design.foreColor
                               ? toQColor(*design.foreColor)
                               : readableOn(QApplication::palette().color(text), background));
    widget.setPalette(palette);
}

}  // namespace ui
