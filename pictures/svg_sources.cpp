// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/svg_sources.h"

#include <QPainter>
#include <QSvgRenderer>

namespace pictures {

// Draws a built-in picture from its SVG resource into an image. renderFromSvg() takes the path
// from svgResource() and the logical size from shownSize(), multiplies the size by the scale and
// paints the source across the whole image. The icon alone is then reduced to a palette.
QString svgResource(Picture picture) {
    switch (picture) {
        case Picture::Splash:
            return QStringLiteral(":/pictures/splash.svg");
        case Picture::Computer:
            return QStringLiteral(":/pictures/computer.svg");
        case Picture::Icon:
            break;
    }
    return QStringLiteral(":/pictures/icon.svg");
}

QSize shownSize(Picture picture) {
    switch (picture) {
        case Picture::Splash:
            return QSvgRenderer(svgResource(picture)).defaultSize();
        case Picture::Computer:
            return {kComputerWidth, kComputerHeight};
        case Picture::Icon:
            break;
    }
    return {kIconSize, kIconSize};
}

QImage renderFromSvg(Picture picture, int scale) {
    QSvgRenderer renderer(svgResource(picture));
    // At scale 2 the 97 x 49 computer gets 194 x 98 pixels.
    QImage image(shownSize(picture) * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with uninitialised pixels, which would show wherever the drawing leaves
    // gaps.
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the image is converted or returned.
        QPainter painter(&image);
        renderer.render(&painter, QRectF(image.rect()));
    }
    if (picture != Picture::Icon) {
        return image;
    }
    // Reducing from non-premultiplied pixels keeps the palette's colours exact at the
    // antialiased edges.
    return image.convertToFormat(QImage::Format_ARGB32)
        .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::ThresholdAlphaDither);
}

}  // namespace pictures
