// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <optional>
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

inline std::optional<QColor> toQColor(const std::optional<quiz::Rgb>& colour) {
    return colour ? std::optional(toQColor(*colour)) : std::nullopt;
}

// The design is in twips at 96 dots per inch: 15 twips to a pixel. Places truncate, so the moved
// options at Left 350 land on pixel 23 and the unmoved one at Left 360 on pixel 24.
inline constexpr int kTwipsPerPixel = 15;

constexpr int toPixels(int twips) {
    return twips / kTwipsPerPixel;
}

inline QPoint toPixels(quiz::TwipPoint place) {
    return {toPixels(place.Left), toPixels(place.Top)};
}

}  // namespace ui
