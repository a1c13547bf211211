#include "picture_control.h"

#include <QPainter>

namespace ui {

PictureControl::PictureControl(const QString& resource, Placement placement, QWidget* parent)
    : QWidget(parent), renderer_(resource), placement_(placement) {
    setAutoFillBackground(placement == Placement::AtCorner);
}

void PictureControl::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRectF target = placement_ == Placement::AtCorner
                              ? QRectF(QPointF(0, 0), renderer_.defaultSize())
                              : QRectF(rect());
    renderer_.render(&painter, target);
}

}  // namespace ui
