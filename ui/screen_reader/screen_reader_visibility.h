// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

// Tells the screen readers that a control just shown is visible again. Qt 6.4's bridge tells
// them only that it is "showing"; the AT-SPI client library keeps each object's states from
// when it first learnt of the window and updates only the state an event names, so Orca goes
// on taking a control hidden then, such as the answers at open, for not "visible", and passes
// it by when it reads the window line by line. Does nothing while no screen reader listens.
void tellScreenReadersVisible(QWidget& widget);

}  // namespace ui
