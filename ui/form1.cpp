#include "form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "accessible_names.h"
#include "application_setup.h"
#include "command_button.h"
#include "frame_box.h"
#include "message_box.h"
#include "option_button.h"
#include "picture_control.h"
#include "pictures.h"
#include "taskbar.h"
#include "texts.h"
#include "twips.h"
#include "window_keeper.h"

namespace ui {
namespace {

using quiz::Control;

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor toQColor(quiz::Rgb colour) {
    return {colour.Red, colour.Green, colour.Blue};
}

// Button and frame captions would otherwise turn an '&' into a keyboard shortcut.
QString withoutAccessKeys(QString text) {
    return text.replace(u'&', QStringLiteral("&&"));
}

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
    if (design.FocusOrder == 0) {
        return Qt::NoFocus;
    }
    // A click on the picture should not take the focus from the button the pupil is using.
    return design.Kind == ControlKind::PictureBox ? Qt::TabFocus : Qt::StrongFocus;
}

QPalette::ColorRole backColorRole(ControlKind kind) {
    return kind == ControlKind::CommandButton ? QPalette::Button : QPalette::Window;
}

QPalette::ColorRole foreColorRole(ControlKind kind) {
    return kind == ControlKind::CommandButton ? QPalette::ButtonText : QPalette::WindowText;
}

}  // namespace

Form1::Form1(quiz::RandomSource& random, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      quiz_(*this, random) {
    setWindowTitle(fromUtf8(kFormTitle));
    QPalette formPalette = palette();
    formPalette.setColor(QPalette::Window, toQColor(kFormBackColor));
    setPalette(formPalette);
    setAutoFillBackground(true);
    setGeometry(QRect(toPixels(kFormPlace), QSize(toPixels(kFormWidth), toPixels(kFormHeight))));
    setFixedSize(size());

    for (const ControlDesign& design : kForm1Design) {
        QWidget* widget = createControl(design);
        controls_[quiz::indexOf(design.Control)] = widget;
        applyDesign(*widget, design);
    }
    // Raising from the bottom of the stacking order up leaves the first row on top.
    std::for_each(kForm1Design.rbegin(), kForm1Design.rend(),
                  [this](const ControlDesign& design) { control(design.Control)->raise(); });
    chainFocusOrder();
    connectActions();
    control(Control::Command1)->setFocus();
    keepOffTaskbar(*this);
    new WindowKeeper(*this, WindowKeeper::Placement::Designed);
}

QWidget* Form1::control(Control control) const {
    return controls_[quiz::indexOf(control)];
}

QWidget* Form1::createControl(const ControlDesign& design) {
    // The frame comes before the options in the table, so it exists when they are made.
    QWidget* container = quiz::isOption(design.Control) ? control(Control::Frame1) : this;
    switch (design.Kind) {
        case ControlKind::CommandButton:
            return new CommandButton(container);
        case ControlKind::OptionButton:
            return new OptionButton(container);
        case ControlKind::Frame:
            return new FrameBox(container);
        case ControlKind::PictureBox:
            return new PictureControl(pictures::kSplash, PictureControl::Placement::AtCorner,
                                      container);
        case ControlKind::Image:
            return new PictureControl(pictures::kComputer, PictureControl::Placement::Stretched,
                                      container);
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
    widget.setObjectName(fromUtf8(quiz::nameOf(design.Control)));
    widget.setGeometry(toPixels(design.Left), toPixels(design.Top), toPixels(design.Width),
                       toPixels(design.Height));
    QPalette palette = widget.palette();
    if (design.BackColor) {
        palette.setColor(backColorRole(design.Kind), toQColor(*design.BackColor));
    }
    // Set even where it is the system's colour, so that the frame's blue caption colour does
    // not pass down to the options inside it.
    const QPalette::ColorRole text = foreColorRole(design.Kind);
    palette.setColor(
        text, design.ForeColor ? toQColor(*design.ForeColor) : QApplication::palette().color(text));
    widget.setPalette(palette);
    if (design.Font) {
        widget.setFont(designFont(design.Font->Points, design.Font->Bold));
    }
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setAlignment(toQtAlignment(design.Alignment) | Qt::AlignTop);
    }
    widget.setFocusPolicy(focusPolicyOf(design));
    SetCaption(design.Control, design.Text);
    shown_[quiz::indexOf(design.Control)] = design.ShownAtOpen;
    widget.setVisible(design.ShownAtOpen);
}

void Form1::chainFocusOrder() {
    std::vector<const ControlDesign*> focusable;
    for (const ControlDesign& design : kForm1Design) {
        if (design.FocusOrder > 0) {
            focusable.push_back(&design);
        }
    }
    std::ranges::sort(focusable, {}, &ControlDesign::FocusOrder);
    for (std::size_t i = 1; i < focusable.size(); ++i) {
        QWidget::setTabOrder(control(focusable[i - 1]->Control), control(focusable[i]->Control));
    }
}

void Form1::connectActions() {
    const auto wire = [this](Control button, void (quiz::Quiz::*action)()) {
        connect(static_cast<QAbstractButton*>(control(button)), &QAbstractButton::clicked, this,
                [this, action] { (quiz_.*action)(); });
    };
    wire(Control::Command1, &quiz::Quiz::Start);
    wire(Control::Command2, &quiz::Quiz::Check);
    wire(Control::Command3, &quiz::Quiz::Exit);
    wire(Control::Command4, &quiz::Quiz::Next);
}

void Form1::SetCaption(Control control, std::string_view text) {
    QWidget* widget = this->control(control);
    const QString caption = fromUtf8(text);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(withoutAccessKeys(caption));
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        frame->setTitle(withoutAccessKeys(caption));
    }
    updateAccessibleName(control, caption);
}

void Form1::updateAccessibleName(Control control, const QString& caption) {
    const std::optional<AccessibleNaming> naming = accessibleNamingOf(control);
    if (!naming) {
        return;
    }
    // An empty name lets the caption name the control, as Qt does by default.
    QString name;
    if (caption.isEmpty()) {
        name = fromUtf8(naming->WhenEmpty);
    } else if (!naming->Counted.empty()) {
        name = fromUtf8(naming->Counted) + caption;
    }
    this->control(control)->setAccessibleName(name);
}

void Form1::SetVisible(Control control, bool visible) {
    shown_[quiz::indexOf(control)] = visible;
    updateVisibility(control);
}

bool Form1::Value(Control option) const {
    const auto* button = qobject_cast<const OptionButton*>(control(option));
    return button != nullptr && button->isChecked();
}

void Form1::ClearValue(Control option) {
    if (auto* button = qobject_cast<OptionButton*>(control(option))) {
        button->clear();
    }
}

void Form1::SetBackColor(Control control, quiz::Rgb colour) {
    QWidget* widget = this->control(control);
    QPalette palette = widget->palette();
    palette.setColor(backColorRole(designOf(control).Kind), toQColor(colour));
    widget->setPalette(palette);
}

void Form1::Move(Control control, quiz::TwipPoint place) {
    this->control(control)->move(toPixels(place));
    updateVisibility(control);
    if (quiz::isOption(control)) {
        restackOptionsInScreenOrder();
    }
}

void Form1::updateVisibility(Control control) {
    QWidget* widget = this->control(control);
    // Out of its container's view, a control is hidden as well: it takes no click, no focus
    // and no key, and a screen reader does not announce it.
    const bool inView = widget->parentWidget()->rect().intersects(widget->geometry());
    widget->setVisible(shown_[quiz::indexOf(control)] && inView);
}

void Form1::restackOptionsInScreenOrder() {
    // A screen reader reads the options in their stacking order. Spread over the slots they no
    // longer overlap, so stacking them from the top slot down changes nothing on screen and
    // lets them be heard in the order they are seen. Where they still share a place, as
    // designed at open, the design's order stays.
    std::array<QWidget*, quiz::kOptions.size()> options{};
    std::ranges::transform(quiz::kOptions, options.begin(),
                           [this](Control option) { return control(option); });
    std::ranges::stable_sort(options, {}, [](const QWidget* option) { return option->y(); });
    if (options.front()->y() == options.back()->y()) {
        return;
    }
    for (QWidget* option : options) {
        option->raise();
    }
}

void Form1::ShowMessage(std::string_view text) {
    showMessage(*this, fromUtf8(quiz::kMessageTitle), fromUtf8(text));
}

void Form1::bringToFront() {
    showNormal();
    raise();
    activateWindow();
    if (QWidget* box = QApplication::activeModalWidget(); box != nullptr && box != this) {
        box->raise();
        box->activateWindow();
    }
}

void Form1::EndProgram() {
    close();
}

void Form1::changeEvent(QEvent* event) {
    // A click on the window while a message is open gives the window the keyboard under some
    // window managers, where its keys would go nowhere; the message keeps the keyboard.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (QWidget* box = QApplication::activeModalWidget(); box != nullptr && box != this) {
            QTimer::singleShot(0, box, [box] { box->activateWindow(); });
        }
    }
    QWidget::changeEvent(event);
}

void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    emit programEnded();
}

}  // namespace ui
