// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_sources.h"

#include <QPainter>
#include <QSvgRenderer>

#include "form1_design.h"
#include "pictures.h"
#include "twips.h"

namespace ui::pictures {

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
        case Picture::Computer: {
            const ControlDesign& image = designOf(quiz::Control::Image1);
            return {toPixels(image.width), toPixels(image.height)};
        }
        case Picture::Icon:
            break;
    }
    return {kIconSize, kIconSize};
}

QImage renderFromSvg(Picture picture, int scale) {
    QSvgRenderer renderer(svgResource(picture));
    QImage image(shownSize(picture) * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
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

}  // namespace ui::pictures
