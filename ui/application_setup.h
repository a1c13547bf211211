// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// Sets what the whole program shares: the widget style, the stand-in for the design font, the
// program's icon, the roles screen readers hear. Call once after the QApplication exists.
void setUpApplication();

}  // namespace ui
