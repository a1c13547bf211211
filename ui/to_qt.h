// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <string_view>

#include "quiz/geometry.h"

namespace ui {

// The test logic's values in Qt's terms.

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor toQColor(quiz::Rgb colour) {
    return {colour.Red, colour.Green, colour.Blue};
}

}  // namespace ui
