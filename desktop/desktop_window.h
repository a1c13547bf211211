// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace desktop {

// What a window is to the desktop it lives on.
enum class WindowRole {
    // The program's window: it opens at the place it was given, with the keyboard, off the
    // taskbar; stays at its size, never minimised, maximised or full screen, and on the screen;
    // and while a box is open over it, the box keeps the keyboard.
    Designed,
    // A message box over a window: kept as it is, where the toolkit places it; closed, it gives
    // the keyboard back to the window it was open over.
    Message,
};

// Gives a window its life on a desktop, whatever the window manager, or none. Call once, before
// the window is first shown.
void liveOnDesktop(QWidget& window, WindowRole role);

}  // namespace desktop
