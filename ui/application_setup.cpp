#include "application_setup.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QStyleFactory>
#include <cmath>

#include "picture_control.h"
#include "pictures.h"

namespace ui {
namespace {

// Screen readers learn that the pictures are pictures, not empty panes.
QAccessibleInterface* accessiblePicture(const QString& className, QObject* object) {
    if (className == QLatin1String(PictureControl::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

}  // namespace

void setUpApplication() {
    // Fusion looks the same on every desktop, so the window is what was designed.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Liberation Sans has Cyrillic glyphs and metrics close to the classic Windows sans serif.
    QFont::insertSubstitutions(
        QString::fromLatin1(kDesignFontFamily),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")});
    QApplication::setWindowIcon(pictures::windowIcon());
    QAccessible::installFactory(accessiblePicture);
}

QFont designFont(double points, bool bold) {
    QFont font(QString::fromLatin1(kDesignFontFamily));
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

}  // namespace ui
