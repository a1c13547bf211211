#pragma once

#include <QSvgRenderer>
#include <QWidget>

namespace ui {

// Shows an SVG picture, drawn afresh at the display's scale so it stays crisp. A picture box
// fills its background from the palette and shows the picture unscaled at its top-left corner;
// an image control has no background and stretches the picture to fill it.
class PictureControl : public QWidget {
    Q_OBJECT
public:
    enum class Placement { AtCorner, Stretched };

    PictureControl(const QString& resource, Placement placement, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer renderer_;
    Placement placement_;
};

}  // namespace ui
