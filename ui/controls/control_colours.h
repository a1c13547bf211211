// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <optional>

#include "ui/controls/control_kind.h"

class QWidget;

namespace ui {

// Gives a control its background and the colour of its text on it: the designed text colour
// where there is one, else the system's, made readable on that background; and an answer the
// colours of its mark, made to read on it. The text colour is set even where it is the
// system's, so that the frame's blue caption colour does not pass down to the options inside
// it.
void colourControl(QWidget& widget, ControlKind kind, const QColor& background,
                   const std::optional<QColor>& designedText);

}  // namespace ui
