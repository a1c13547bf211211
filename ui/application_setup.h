// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace ui {

// The font family the window is designed in; setUpApplication() picks a stand-in where it is
// not installed.
inline constexpr const char* kDesignFontFamily = "MS Sans Serif";

// Sets what the whole program shares: the widget style, the stand-in for the design font, the
// program's icon. Call once after the QApplication exists.
void setUpApplication();

// The design font at a size in points at 96 dots per inch. The size is set in pixels so the
// window keeps its designed proportions whatever the display reports as its resolution.
[[nodiscard]] QFont designFont(double points, bool bold);

}  // namespace ui
