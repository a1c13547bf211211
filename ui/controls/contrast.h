// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace ui {

// The least contrast at which normal text reads well (WCAG 2, level AA).
inline constexpr double kReadableContrast = 4.5;
// The least contrast at which a mark that tells a control's state reads (WCAG 2.1, non-text).
inline constexpr double kMarkContrast = 3.0;

// The contrast ratio of two colours, from 1 (the same) to 21 (black and white), from their
// relative luminance in sRGB (WCAG 2).
[[nodiscard]] double contrastRatio(const QColor& a, const QColor& b);

// The colour to draw a text in on a background the design fixes, where the design leaves the
// text's colour to the system: the system's own while it reads well enough there, else black or
// white, whichever reads better. A dark desktop theme's light text would vanish on the design's
// light faces.
[[nodiscard]] QColor readableOn(const QColor& systemText, const QColor& background);

// What an answer's mark is drawn in: the well, and the dot in it once the answer is chosen.
struct MarkColours {
    QColor well;
    QColor dot;

    friend bool operator==(const MarkColours&, const MarkColours&) = default;
};

// The mark of an answer on a face the design fixes, where the design leaves the mark to the
// system: the system's own while its well is at least as light as the face and its dot stands
// out of the well at least 3:1, as in a light theme; else a white well and a black dot. A dark
// theme's well is dark, and on the design's light faces a dark disc is what a chosen answer
// looks like: every empty answer would read as chosen, the chosen one as the odd one out.
[[nodiscard]] MarkColours readableMark(const MarkColours& system, const QColor& face);

}  // namespace ui
