// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/quiz_window_adapter.h"

#include <QAbstractButton>
#include <QLabel>
#include <algorithm>

#include "quiz/texts.h"
#include "ui/controls/control_colours.h"
#include "ui/controls/frame_box.h"
#include "ui/controls/option_button.h"
#include "ui/form1_design.h"
#include "ui/message_box.h"
#include "ui/screen_reader/announcements.h"
#include "ui/screen_reader/announcer.h"
#include "ui/screen_reader/screen_reader_visibility.h"
#include "ui/to_qt.h"

namespace ui {
namespace {

using quiz::Control;

// Button captions would otherwise turn an '&' into a keyboard shortcut.
QString withoutAccessKeys(QString text) {
    return text.replace(u'&', QStringLiteral("&&"));
}

// A screen reader reads a control by what it shows; an empty one that a reader may still list
// says what it is.
void nameForScreenReaders(QWidget& widget, const AccessibleNaming& naming, const QString& caption) {
    widget.setAccessibleName(caption.isEmpty() ? toQString(naming.whenEmpty) : caption);
}

// Whether a control draws over the whole of its place, hiding whatever lies under it.
bool isOpaque(const ControlDesign& design) {
    return design.kind != ControlKind::Image && design.backColor.has_value();
}

// A screen reader reads the answers in their stacking order. Spread over the slots they no
// longer overlap, so stacking them from the top slot down changes nothing on screen and lets
// them be heard in the order they are seen. Where they still share a place, as designed at
// open, the design's order stays.
void stackAnswersInScreenOrder(const ControlWidgets& controls) {
    std::array<QWidget*, quiz::OptionControls.size()> options{};
    std::ranges::transform(quiz::OptionControls, options.begin(),
                           [&controls](Control option) { return controls[quiz::IndexOf(option)]; });
    std::ranges::stable_sort(options, {}, [](const QWidget* option) { return option->y(); });
    if (options.front()->y() == options.back()->y()) {
        return;
    }
    for (QWidget* option : options) {
        option->raise();
    }
}

}  // namespace

QuizWindowAdapter::QuizWindowAdapter(QWidget& window, const ControlWidgets& controls)
    : window_(window), controls_(controls) {}

QWidget* QuizWindowAdapter::widget(Control control) const {
    return controls_[quiz::IndexOf(control)];
}

void QuizWindowAdapter::SetCaption(Control control, std::string_view text) {
    QWidget* widget = this->widget(control);
    const QString caption = toQString(text);
    captions_[quiz::IndexOf(control)] = text;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(withoutAccessKeys(caption));
    } else if (auto* frame = qobject_cast<FrameBox*>(widget)) {
        frame->setTitle(caption);
    }
    nameForScreenReaders(*widget, designOf(control).accessibleName, caption);
    showWhatIsSeen();
    const std::string said = announcementFor(control, [this](Control other) {
        return std::string_view(captions_[quiz::IndexOf(other)]);
    });
    if (!said.empty() && announcer_ != nullptr) {
        announcer_->announce(toQString(said));
    }
}

void QuizWindowAdapter::SetVisible(Control control, bool visible) {
    shown_[quiz::IndexOf(control)] = visible;
    showWhatIsSeen();
}

// A control set visible is shown only while the pupil can see it: in its container's view, not
// wholly under an opaque control above it, and, for a label, not empty. Anything else is hidden
// as well: it takes no click, no focus and no key, and a screen reader passes it by, as it does
// a label with nothing in it. Hiding changes no pixel: what is covered is not seen, and an empty
// label is the window's own colour.
void QuizWindowAdapter::showWhatIsSeen() {
    std::array<bool, quiz::ControlCount> seen{};
    // From the top of the stacking order down, so that what covers a control is settled first.
    for (std::size_t row = 0; row < kForm1Design.size(); ++row) {
        const ControlDesign& design = kForm1Design[row];
        const std::size_t index = quiz::IndexOf(design.control);
        QWidget* widget = this->widget(design.control);
        if (widget == nullptr) {
            continue;  // not made yet: the window is being built
        }
        const QRect place = widget->geometry();
        bool visible = shown_[index] && widget->parentWidget()->rect().intersects(place);
        if (design.kind == ControlKind::Label && captions_[index].empty()) {
            visible = false;
        }
        for (std::size_t above = 0; visible && above < row; ++above) {
            const ControlDesign& over = kForm1Design[above];
            visible = !(seen[quiz::IndexOf(over.control)] && isOpaque(over) &&
                        over.container == design.container &&
                        this->widget(over.control)->geometry().contains(place));
        }
        seen[index] = visible;
        if (widget == leaving_) {
            continue;  // hidden when the action ends
        }
        const bool wasVisible = widget->isVisible();
        widget->setVisible(visible);
        if (visible && !wasVisible) {
            tellScreenReadersVisible(*widget);
        }
    }
    if (QWidget* frame = widget(Control::Frame1)) {
        updateTabEntry(*frame);
    }
}

bool QuizWindowAdapter::Value(Control option) const {
    const auto* button = qobject_cast<const OptionButton*>(widget(option));
    return button != nullptr && button->isChecked();
}

void QuizWindowAdapter::ClearValue(Control option) {
    if (auto* button = qobject_cast<OptionButton*>(widget(option))) {
        button->clear();
    }
    updateTabEntry(*widget(Control::Frame1));
}

void QuizWindowAdapter::SetBackColor(Control control, quiz::Rgb colour) {
    colourControl(*widget(control), designOf(control).kind, toQColor(colour),
                  toQColor(designOf(control).foreColor));
}

void QuizWindowAdapter::Move(Control control, quiz::TwipPoint place) {
    QWidget* widget = this->widget(control);
    if (widget->hasFocus()) {
        leaving_ = widget;
    }
    widget->move(toPixels(place));
    if (quiz::IsOption(control)) {
        stackAnswersInScreenOrder(controls_);
    }
    showWhatIsSeen();
}

void QuizWindowAdapter::finishAction() {
    if (leaving_ != nullptr) {
        // Hidden with the keyboard on it, it hands the keyboard on as Tab would.
        leaving_ = nullptr;
        showWhatIsSeen();
    }
}

void QuizWindowAdapter::ShowMessage(std::string_view text) {
    showMessage(window_, toQString(quiz::MessageTitle), toQString(text));
}

void QuizWindowAdapter::EndProgram() {
    window_.close();
}

}  // namespace ui
