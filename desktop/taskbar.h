// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace desktop {

// Asks the window manager to leave the window out of the taskbar. Call before the window is
// first shown. Does nothing where the platform has no such request.
void keepOffTaskbar(QWidget& window);

}  // namespace desktop
