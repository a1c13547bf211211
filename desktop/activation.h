// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/launch_context.h"

class QWidget;

namespace desktop {

// The modal window open over a window, if any.
[[nodiscard]] QWidget* modalOver(const QWidget& window);

// Shows a window on the pupil's desktop in front of the others, with the keyboard, or the modal
// window open over it, for the launch that asked for it.
void bringToFront(QWidget& window, const LaunchContext& launch);

}  // namespace desktop
