// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/launch_context.h"

class QWidget;

namespace desktop {

// Brings a shown window to the pupil's virtual desktop and to the front, and gives the keyboard
// to it or to the window open over it (withKeyboard). Window managers that prevent focus
// stealing let a window come forward for a launch the pupil has just made, not on its own word:
// the launch's time (X11) or token (Wayland) goes with the request.
void comeForward(QWidget& window, QWidget& withKeyboard, const LaunchContext& launch);

// Asks the window manager to bring back a minimised window as EWMH has a pager do it, by
// activating it: fvwm, asked only to map it again, leaves it marked hidden.
void unminimise(QWidget& window);

// Whether the window is on a virtual desktop other than the one shown: some window managers
// (fvwm, fluxbox) report such a window as minimised, and it is not to be brought back.
[[nodiscard]] bool onAnotherDesktop(const QWidget& window);

// Tells the launcher's desktop that this launch is over although this copy opens no window, so
// that its busy cursor and its "starting" entry end at once.
void endLaunch(const LaunchContext& launch);

}  // namespace desktop
