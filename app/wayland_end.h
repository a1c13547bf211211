// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace app {

// On Wayland, ends the process with that status at once, leaving the toolkit standing; elsewhere
// returns. Qt 6.4's Wayland client can hang for good as it takes its connection down: one of its
// event threads quits with a read it prepared and never carried out or cancelled, and the other
// waits on that read. A busy machine opens that window often enough. The pupil's window has
// closed by then, and nothing is left for the program to end but the process, whose connections
// the system closes. Call once the event loop has ended.
void endAtOnceOnWayland(int status);

}  // namespace app
