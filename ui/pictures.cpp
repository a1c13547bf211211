#include "pictures.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace ui::pictures {

QImage render(const QString& resource) {
    QSvgRenderer renderer(resource);
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QImage iconImage() {
    // Converting from non-premultiplied pixels keeps the palette's colours exact at the
    // antialiased edges.
    return render(kIcon)
        .convertToFormat(QImage::Format_ARGB32)
        .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::ThresholdAlphaDither);
}

QIcon windowIcon() {
    return {QPixmap::fromImage(iconImage())};
}

}  // namespace ui::pictures
