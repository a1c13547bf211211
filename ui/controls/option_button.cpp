// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/option_button.h"

#include <QKeyEvent>
#include <algorithm>
#include <vector>

#include "ui/controls/tab_entry.h"

namespace ui {
namespace {

// The options beside this one that the pupil can choose, from the top of the screen down.
std::vector<OptionButton*> optionsInScreenOrder(const QWidget& container) {
    std::vector<OptionButton*> options;
    for (auto* option : container.findChildren<OptionButton*>(Qt::FindDirectChildrenOnly)) {
        if (option->isVisible() && option->isEnabled()) {
            options.push_back(option);
        }
    }
    std::ranges::stable_sort(options, [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return options;
}

}  // namespace

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
    // Buttons fill from the Button role by default; the options are coloured like the window.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    connect(this, &QAbstractButton::toggled, this, [this] { updateTabEntry(*parentWidget()); });
}

void OptionButton::clear() {
    // An auto-exclusive group refuses to leave itself without a selection.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void OptionButton::focusInEvent(QFocusEvent* event) {
    QRadioButton::focusInEvent(event);
    updateTabEntry(*parentWidget());
}

void OptionButton::focusOutEvent(QFocusEvent* event) {
    QRadioButton::focusOutEvent(event);
    updateTabEntry(*parentWidget());
}

void updateTabEntry(const QWidget& container) {
    const QList<OptionButton*> options =
        container.findChildren<OptionButton*>(Qt::FindDirectChildrenOnly);
    std::vector<AnswerPlace> places;
    places.reserve(static_cast<std::size_t>(options.size()));
    for (const OptionButton* option : options) {
        places.push_back({option->y(), option->isChecked(), option->isVisibleTo(&container)});
    }
    // While an option has the focus it is the only stop, so that Tab leaves the options.
    const auto focused = std::ranges::find_if(options, &QWidget::hasFocus);
    const std::optional<std::size_t> entry =
        focused != options.end() ? static_cast<std::size_t>(focused - options.begin())
                                 : tabEntry(places);
    for (std::size_t i = 0; i < places.size(); ++i) {
        OptionButton* option = options[static_cast<qsizetype>(i)];
        option->setFocusPolicy(i == entry ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void OptionButton::keyPressEvent(QKeyEvent* event) {
    int step = 0;
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            step = -1;
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            step = 1;
            break;
        default:
            QRadioButton::keyPressEvent(event);
            return;
    }
    const std::vector<OptionButton*> options = optionsInScreenOrder(*parentWidget());
    const auto here = std::ranges::find(options, this);
    if (here == options.end()) {
        return;
    }
    // Past the last option the selection goes round to the first, and back, as in the native
    // radio groups of Windows and GTK.
    const auto count = static_cast<std::ptrdiff_t>(options.size());
    const std::ptrdiff_t index = ((here - options.begin()) + step + count) % count;
    OptionButton* next = options[static_cast<std::size_t>(index)];
    next->setFocus(Qt::TabFocusReason);
    if (!next->isChecked()) {
        next->click();
    }
}

}  // namespace ui
