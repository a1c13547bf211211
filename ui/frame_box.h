// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

namespace ui {

// A frame around the answer options: an opaque background in the palette's Window colour, an
// etched border whose top line runs through the middle of the caption, and the caption at the
// top left in the palette's WindowText colour. Children are placed by hand, not laid out.
class FrameBox : public QGroupBox {
    Q_OBJECT
public:
    explicit FrameBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
