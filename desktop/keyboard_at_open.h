// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace desktop {

// Has the window ask for the keyboard once, when it is first shown, where the window manager
// has not given it then. Some window managers (openbox) give a new window the keyboard only if
// it is on the taskbar or a dialog; a window kept off the taskbar would open without it, and a
// pupil's first key press would go nowhere. Call before the window is first shown.
void takeKeyboardAtOpen(QWidget& window);

}  // namespace desktop
