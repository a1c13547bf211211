// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace desktop {

// Brings the box back in front when it gets the keyboard back while open, after losing it to a
// click on the window behind it. sway 1.7 raises a window clicked on over the box, and gives the
// box the keyboard back when asked (xdg-activation on Wayland, the focus on XWayland) without
// raising it: the box would stay under the window, out of the pupil's sight and reach. sway
// raises a window when its command focus picks it; other compositors keep a box over its window.
// Call before the box is first shown.
void keepInFrontWhileOpen(QWidget& box);

}  // namespace desktop
