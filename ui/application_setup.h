// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

class FontsInUse;

// Sets what the whole program shares: the fonts the toolkit may use and the design font among
// them, the widget style, the program's icon, the roles screen readers hear. Call once after
// the QApplication exists, with the fonts read beside its start, or without, to read them then.
void setUpApplication(FontsInUse& fonts);
void setUpApplication();

}  // namespace ui
