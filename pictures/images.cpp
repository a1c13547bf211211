// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/images.h"

#include <QPixmap>

#include "pictures/pixel_arrays.h"

namespace pictures {

QImage pixels(Picture picture, int scale) {
    const PicturePixels& made = kPicturePixels.at(static_cast<std::size_t>(picture))
                                    .at(static_cast<std::size_t>(scale - 1));
    // Over const data the image is read-only and never frees or copies it, unless changed.
    return {reinterpret_cast<const uchar*>(made.argb), made.width, made.height,
            static_cast<qsizetype>(made.width) * 4, QImage::Format_ARGB32_Premultiplied};
}

QIcon windowIcon() {
    QIcon icon;
    for (int scale = 1; scale <= kScaleCount; ++scale) {
        icon.addPixmap(QPixmap::fromImage(pixels(Picture::Icon, scale)));
    }
    return icon;
}

}  // namespace pictures
