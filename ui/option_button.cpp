#include "option_button.h"

#include <QApplication>
#include <QKeyEvent>

namespace ui {

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
    // Buttons fill from the Button role by default; the options are coloured like the window.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
}

void OptionButton::clear() {
    // An auto-exclusive group refuses to leave itself without a selection.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void OptionButton::keyPressEvent(QKeyEvent* event) {
    QRadioButton::keyPressEvent(event);
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            // Qt moves the focus to the neighbour but selects it only when this option was
            // selected; select it in either case.
            if (auto* neighbour = qobject_cast<OptionButton*>(QApplication::focusWidget());
                neighbour != nullptr && neighbour != this && !neighbour->isChecked()) {
                neighbour->click();
            }
            break;
        default:
            break;
    }
}

}  // namespace ui
