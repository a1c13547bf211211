// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

#include "pictures/catalogue.h"

namespace ui {

// Shows one of the built-in pictures from its pixels made at build time: the set made for two
// device pixels to a logical one wherever the display's ratio is above 1, scaled smoothly at any
// ratio but 1 and 2. A picture box fills its background from the palette and shows the picture
// at its own size at its top-left corner; an image control has no background and stretches the
// picture to fill it.
class PictureControl : public QWidget {
    Q_OBJECT
public:
    enum class Placement { AtCorner, Stretched };

    PictureControl(pictures::Picture picture, Placement placement, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage singleScale_;
    QImage doubleScale_;
    Placement placement_;
};

}  // namespace ui
