// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screen_reader/window_accessible.h"

#include <QWidget>
#include <algorithm>

namespace ui {

WindowAccessible::WindowAccessible(QWidget* window)
    : QAccessibleWidget(window, QAccessible::Dialog) {}

QList<QWidget*> WindowAccessible::inReadingOrder() const {
    QList<QWidget*> children;
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child != nullptr && !child->isWindow()) {
            children.append(child);
        }
    }
    std::ranges::stable_sort(children, [](const QWidget* a, const QWidget* b) {
        const QRect first = a->geometry();
        const QRect second = b->geometry();
        return std::pair(first.top() + first.height() / 2, first.left()) <
               std::pair(second.top() + second.height() / 2, second.left());
    });
    return children;
}

int WindowAccessible::childCount() const {
    return static_cast<int>(inReadingOrder().size());
}

QAccessibleInterface* WindowAccessible::child(int index) const {
    const QList<QWidget*> children = inReadingOrder();
    if (index < 0 || index >= children.size()) {
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(children[index]);
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr) {
        return -1;
    }
    return static_cast<int>(inReadingOrder().indexOf(qobject_cast<QWidget*>(child->object())));
}

}  // namespace ui
