// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/session/launch_context.h"

class QWidget;

namespace desktop {

// The modal window open over a window, if any.
[[nodiscard]] QWidget* modalOver(const QWidget& window);

// Shows a window on the pupil's desktop in front of the others, with the keyboard, or the modal
// window open over it, for the launch that asked for it. Window managers that prevent focus
// stealing let a window come forward for a launch the pupil has just made, not on its own word:
// the launch's time (X11) or token (Wayland) goes with the request.
void bringToFront(QWidget& window, const LaunchContext& launch);

}  // namespace desktop
