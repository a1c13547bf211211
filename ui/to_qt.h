// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <string_view>

#include "form1_design.h"
#include "geometry.h"

namespace ui {

// The test logic's and the design's values in Qt's terms.

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor toQColor(quiz::Rgb colour) {
    return {colour.Red, colour.Green, colour.Blue};
}

// The palette roles a kind of control draws its background and its text in.
constexpr QPalette::ColorRole backColorRole(ControlKind kind) {
    return kind == ControlKind::CommandButton ? QPalette::Button : QPalette::Window;
}
constexpr QPalette::ColorRole foreColorRole(ControlKind kind) {
    return kind == ControlKind::CommandButton ? QPalette::ButtonText : QPalette::WindowText;
}

}  // namespace ui
