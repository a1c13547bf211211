// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QStringList>

namespace ui {

// The font family the window is designed in; a stand-in is used where it is not installed.
inline constexpr const char* kDesignFontFamily = "MS Sans Serif";

// The design's family, then its stand-ins in the order they are preferred: Liberation Sans
// has Cyrillic glyphs and the metrics of the classic Windows sans serif, as have Arimo and
// Arial.
[[nodiscard]] QStringList designFamilies();

// Sets, once, the family designFont() gives: the first of designFamilies() installed.
void useDesignFontFamily(const QString& family);

// The design font at a size in points at 96 dots per inch. The size is set in pixels so the
// window keeps its designed proportions whatever the display reports as its resolution.
[[nodiscard]] QFont designFont(double points, bool bold);

}  // namespace ui
