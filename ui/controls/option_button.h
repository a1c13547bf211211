// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRadioButton>

namespace ui {

// An answer option. Its background is filled from the palette's Window colour. Up and Left move
// the selection to the option above on the screen, Down and Right to the one below, going round
// at the ends, whether or not one was selected before, so the answer can be chosen from the
// keyboard alone.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent);

    // Unselects the option even where it is the selected member of its exclusive group.
    void clear();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// Makes the options in container one Tab stop, entered at the chosen option, else at the top one
// on screen. Qt's own radio buttons keep Tab for the one that last had the focus, which may be
// where the previous question's answer was.
void updateTabEntry(const QWidget& container);

}  // namespace ui
