// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_window_adapter.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>

#include "form1.h"
#include "message_box.h"
#include "option_button.h"
#include "texts.h"
#include "to_qt.h"
#include "twips.h"

namespace ui {
namespace {

using quiz::Control;

// Button and frame captions would otherwise turn an '&' into a keyboard shortcut.
QString withoutAccessKeys(QString text) {
    return text.replace(u'&', QStringLiteral("&&"));
}

void nameForScreenReaders(QWidget& widget, const AccessibleNaming& naming, const QString& caption) {
    // An empty name lets the caption name the control, as Qt does by default.
    QString name;
    if (caption.isEmpty()) {
        name = toQString(naming.whenEmpty);
    } else if (!naming.counted.empty()) {
        name = toQString(naming.counted) + caption;
    }
    widget.setAccessibleName(name);
}

// Out of its container's view, a control is hidden as well: it takes no click, no focus and no
// key, and a screen reader does not announce it.
void showIfInView(QWidget& widget, bool shown) {
    const bool inView = widget.parentWidget()->rect().intersects(widget.geometry());
    widget.setVisible(shown && inView);
}

// A screen reader reads the answers in their stacking order. Spread over the slots they no
// longer overlap, so stacking them from the top slot down changes nothing on screen and lets
// them be heard in the order they are seen. Where they still share a place, as designed at
// open, the design's order stays.
void stackAnswersInScreenOrder(const Form1& form) {
    std::array<QWidget*, quiz::OptionControls.size()> options{};
    std::ranges::transform(quiz::OptionControls, options.begin(),
                           [&form](Control option) { return form.control(option); });
    std::ranges::stable_sort(options, {}, [](const QWidget* option) { return option->y(); });
    if (options.front()->y() == options.back()->y()) {
        return;
    }
    for (QWidget* option : options) {
        option->raise();
    }
}

}  // namespace

QuizWindowAdapter::QuizWindowAdapter(Form1& form) : form_(form) {}

void QuizWindowAdapter::SetCaption(Control control, std::string_view text) {
    QWidget* widget = form_.control(control);
    const QString caption = toQString(text);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(withoutAccessKeys(caption));
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        frame->setTitle(withoutAccessKeys(caption));
    }
    nameForScreenReaders(*widget, designOf(control).accessibleName, caption);
}

void QuizWindowAdapter::SetVisible(Control control, bool visible) {
    shown_[quiz::IndexOf(control)] = visible;
    showIfInView(*form_.control(control), visible);
}

bool QuizWindowAdapter::Value(Control option) const {
    const auto* button = qobject_cast<const OptionButton*>(form_.control(option));
    return button != nullptr && button->isChecked();
}

void QuizWindowAdapter::ClearValue(Control option) {
    if (auto* button = qobject_cast<OptionButton*>(form_.control(option))) {
        button->clear();
    }
}

void QuizWindowAdapter::SetBackColor(Control control, quiz::Rgb colour) {
    QWidget* widget = form_.control(control);
    QPalette palette = widget->palette();
    palette.setColor(backColorRole(designOf(control).kind), toQColor(colour));
    widget->setPalette(palette);
}

void QuizWindowAdapter::Move(Control control, quiz::TwipPoint place) {
    QWidget* widget = form_.control(control);
    widget->move(toPixels(place));
    showIfInView(*widget, shown_[quiz::IndexOf(control)]);
    if (quiz::IsOption(control)) {
        stackAnswersInScreenOrder(form_);
    }
}

void QuizWindowAdapter::ShowMessage(std::string_view text) {
    showMessage(form_, toQString(quiz::MessageTitle), toQString(text));
}

void QuizWindowAdapter::EndProgram() {
    form_.close();
}

}  // namespace ui
