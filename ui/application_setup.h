// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fonts/fonts_in_use.h"

namespace ui {

// What the window and its message boxes draw, for the fonts to be read for: their texts, and
// the families the window's own texts are preferred in.
[[nodiscard]] fonts::FontsInUse::Wanted fontsWanted();

// Sets what the whole program shares: the fonts the toolkit may use and the design font among
// them, the widget style, the program's icon, the roles screen readers hear. Call once after
// the QApplication exists, with the fonts read beside its start, or without, to read them then.
void setUpApplication(fonts::FontsInUse& fonts);
void setUpApplication();

}  // namespace ui
