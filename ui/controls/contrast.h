// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace ui {

// The least contrast at which normal text reads well (WCAG 2, level AA).
inline constexpr double kReadableContrast = 4.5;

// The contrast ratio of two colours, from 1 (the same) to 21 (black and white), from their
// relative luminance in sRGB (WCAG 2).
[[nodiscard]] double contrastRatio(const QColor& a, const QColor& b);

// The colour to draw a text in on a background the design fixes, where the design leaves the
// text's colour to the system: the system's own while it reads well enough there, else black or
// white, whichever reads better. A dark desktop theme's light text would vanish on the design's
// light faces.
[[nodiscard]] QColor readableOn(const QColor& systemText, const QColor& background);

}  // namespace ui
