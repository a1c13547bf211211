// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace ui {

// The window as a screen reader sees it: a dialog whose controls are listed in reading order,
// by the middle of their height, then from the left, rather than in their stacking order. Orca
// reads the window line by line from that list, so the position line is read as one line,
// "Вопрооос: 1 из 14", and the picture beside it apart.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window);

    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;

private:
    [[nodiscard]] QList<QWidget*> inReadingOrder() const;
};

}  // namespace ui
