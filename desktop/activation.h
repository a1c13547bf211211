// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace desktop {

// The modal window open over a window, if any.
[[nodiscard]] QWidget* modalOver(const QWidget& window);

// Shows a window in front of the others with the keyboard, or the modal window open over it.
void bringToFront(QWidget& window);

}  // namespace desktop
