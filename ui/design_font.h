// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace ui {

// The font family the window is designed in; chooseDesignFontFamily() picks a stand-in where it
// is not installed.
inline constexpr const char* kDesignFontFamily = "MS Sans Serif";

// Chooses, once, the family designFont() gives: the design's where it is installed, else a
// stand-in. Call after the QApplication exists.
void chooseDesignFontFamily();

// The design font at a size in points at 96 dots per inch. The size is set in pixels so the
// window keeps its designed proportions whatever the display reports as its resolution.
[[nodiscard]] QFont designFont(double points, bool bold);

}  // namespace ui
