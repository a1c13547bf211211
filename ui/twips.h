// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

#include "quiz/geometry.h"

namespace ui {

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
