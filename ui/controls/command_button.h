// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace ui {

// A push button whose face is drawn in its palette's Button colour, with a raised bevel that
// sinks while pressed and a dotted focus rectangle. It is never a default button, so Enter and
// Escape leave it alone; Space presses it while it has the focus.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
