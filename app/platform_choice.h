// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace app {

// Where the desktop offers X11, also under a Wayland session through XWayland, the window can
// open at its designed place and keep off the taskbar; a native Wayland window can do neither.
// Chooses X11 there, before the toolkit starts. A platform the user has chosen is left as it is.
void preferX11();

}  // namespace app
