// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <algorithm>
#include <vector>

#include "desktop/desktop_window.h"
#include "pictures/catalogue.h"
#include "ui/controls/command_button.h"
#include "ui/controls/control_colours.h"
#include "ui/controls/control_kind.h"
#include "ui/controls/frame_box.h"
#include "ui/controls/option_button.h"
#include "ui/controls/picture_control.h"
#include "ui/design_font.h"
#include "ui/screen_reader/announcer.h"
#include "ui/to_qt.h"

namespace ui {
namespace {

using quiz::Control;

// The computer's pixels are made at the size of its image control, so that they are shown one to
// one.
static_assert(toPixels(designOf(Control::Image1).width) == pictures::kComputerWidth &&
              toPixels(designOf(Control::Image1).height) == pictures::kComputerHeight);

Qt::Alignment toQtAlignment(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Centre:
            return Qt::AlignHCenter;
        case TextAlignment::Right:
            return Qt::AlignRight;
        case TextAlignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

Qt::FocusPolicy focusPolicyOf(const ControlDesign& design) {
    if (design.focusOrder == 0) {
        return Qt::NoFocus;
    }
    // A click on the picture should not take the focus from the button the pupil is using.
    return design.kind == ControlKind::PictureBox ? Qt::TabFocus : Qt::StrongFocus;
}

}  // namespace

// The constructor delegated to makes clockRandom_ before quiz_, which only keeps the reference.
Form1::Form1(QWidget* parent) : Form1(clockRandom_, parent) {}

Form1::Form1(quiz::RandomSource& random, QWidget* parent)
    // A plain window to window managers: GNOME's drops the taskbar exclusion of a dialog, and a
    // dialog without an owner names a hidden one. Screen readers still learn it is a dialog.
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      quizWindow_(*this, controls_),
      quiz_(quizWindow_, random) {
    setWindowTitle(toQString(kFormTitle));
    QPalette formPalette = palette();
    formPalette.setColor(QPalette::Window, toQColor(kFormBackColor));
    setPalette(formPalette);
    setAutoFillBackground(true);
    setGeometry(QRect(toPixels(kFormPlace), QSize(toPixels(kFormWidth), toPixels(kFormHeight))));
    setFixedSize(size());

    for (const ControlDesign& design : kForm1Design) {
        QWidget* widget = createControl(design);
        controls_[quiz::IndexOf(design.control)] = widget;
        applyDesign(*widget, design);
    }
    // Raising from the bottom of the stacking order up leaves the first row on top.
    std::for_each(kForm1Design.rbegin(), kForm1Design.rend(),
                  [this](const ControlDesign& design) { control(design.control)->raise(); });
    announcer_ = new Announcer(this);
    quizWindow_.setAnnouncer(announcer_);
    chainFocusOrder();
    connectActions();
    control(Control::Command1)->setFocus();
    desktop::liveOnDesktop(*this, desktop::WindowRole::Designed);
}

QWidget* Form1::control(Control control) const {
    return controls_[quiz::IndexOf(control)];
}

QWidget* Form1::createControl(const ControlDesign& design) {
    // The table holds a container before what it holds, so it exists when they are made.
    QWidget* container = design.container == Container::InFrame1 ? control(Control::Frame1)
                                                                 : static_cast<QWidget*>(this);
    switch (design.kind) {
        case ControlKind::CommandButton:
            return new CommandButton(container);
        case ControlKind::OptionButton:
            return new OptionButton(container);
        case ControlKind::Frame:
            return new FrameBox(container);
        case ControlKind::PictureBox:
            return new PictureControl(pictures::Picture::Splash,
                                      PictureControl::Placement::AtCorner, container);
        case ControlKind::Image:
            return new PictureControl(pictures::Picture::Computer,
                                      PictureControl::Placement::Stretched, container);
        case ControlKind::Label:
            break;
    }
    auto* label = new QLabel(container);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAutoFillBackground(true);
    label->setMargin(0);
    label->setIndent(0);
    return label;
}

void Form1::applyDesign(QWidget& widget, const ControlDesign& design) {
    widget.setObjectName(toQString(quiz::NameOf(design.control)));
    widget.setGeometry(toPixels(design.left), toPixels(design.top), toPixels(design.width),
                       toPixels(design.height));
    if (design.backColor) {
        colourControl(widget, design.kind, toQColor(*design.backColor), toQColor(design.foreColor));
    } else {
        QPalette palette = widget.palette();
        const QPalette::ColorRole text = foreColorRole(design.kind);
        palette.setColor(text, QApplication::palette().color(text));
        widget.setPalette(palette);
    }
    if (design.font) {
        widget.setFont(designFont(design.font->points, design.font->bold));
    }
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setAlignment(toQtAlignment(design.alignment) | Qt::AlignTop);
    }
    widget.setFocusPolicy(focusPolicyOf(design));
    quizWindow_.SetCaption(design.control, design.text);
    quizWindow_.SetVisible(design.control, design.shownAtOpen);
}

void Form1::chainFocusOrder() {
    std::vector<const ControlDesign*> focusable;
    for (const ControlDesign& design : kForm1Design) {
        if (design.focusOrder > 0) {
            focusable.push_back(&design);
        }
    }
    std::ranges::sort(focusable, {}, &ControlDesign::focusOrder);
    for (std::size_t i = 1; i < focusable.size(); ++i) {
        QWidget::setTabOrder(control(focusable[i - 1]->control), control(focusable[i]->control));
    }
}

void Form1::connectActions() {
    const auto wire = [this](Control button, void (quiz::Quiz::*action)()) {
        connect(static_cast<QAbstractButton*>(control(button)), &QAbstractButton::clicked, this,
                [this, action] {
                    (quiz_.*action)();
                    quizWindow_.finishAction();
                });
    };
    wire(Control::Command1, &quiz::Quiz::Start);
    wire(Control::Command2, &quiz::Quiz::Check);
    wire(Control::Command3, &quiz::Quiz::Exit);
    wire(Control::Command4, &quiz::Quiz::Next);
}

void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    emit programEnded();
}

}  // namespace ui
