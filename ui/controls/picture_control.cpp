// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/picture_control.h"

#include <QPainter>

#include "pictures/images.h"

namespace ui {

PictureControl::PictureControl(pictures::Picture picture, Placement placement, QWidget* parent)
    : QWidget(parent),
      singleScale_(pictures::pixels(picture, 1)),
      doubleScale_(pictures::pixels(picture, 2)),
      placement_(placement) {
    setAutoFillBackground(placement == Placement::AtCorner);
}

void PictureControl::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    // At a ratio of 1 or 2 the pixels land one to one on the device's and are blended row by row
    // as they are; asking for smooth scaling there would send them through Qt's general image
    // filler, whose large fills start a pool of threads.
    if (ratio != 1 && ratio != 2) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    const QImage& image = ratio > 1 ? doubleScale_ : singleScale_;
    const QRectF target = placement_ == Placement::AtCorner
                              ? QRectF(QPointF(0, 0), singleScale_.size())
                              : QRectF(rect());
    painter.drawImage(target, image);
}

}  // namespace ui
