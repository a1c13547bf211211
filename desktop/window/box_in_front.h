// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace desktop {

// Brings the box back in front, with the keyboard, when a click on the window behind it has
// taken them. sway 1.7 raises a window clicked on over the box, and gives the box the keyboard
// back when asked (xdg-activation on Wayland, the focus on XWayland) without raising it, or,
// under its own rule for activations, not at all: the box would stay under the window, out of
// the pupil's sight and reach. sway's command focus raises the window it picks; other
// compositors keep a box over its window themselves. Call before the box is first shown.
void keepInFrontWhileOpen(QWidget& box);

}  // namespace desktop
