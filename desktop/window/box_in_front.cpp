// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window/box_in_front.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <string>

#include "desktop/window/sway_command.h"

namespace desktop {
namespace {

using namespace std::chrono_literals;

// How long the box waits for the keyboard back, asked for by the window's own request, before
// it takes it: under sway's own rule for activations (urgent) that request only marks the box.
constexpr auto kKeyboardBackWait = 250ms;
// How many times it asks: a busy sway may not have read an ask before its answer's deadline.
constexpr int kAsks = 4;

class BoxInFront : public QObject {
public:
    explicit BoxInFront(QWidget& box) : QObject(&box), box_(box) {
        box_.installEventFilter(this);
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &BoxInFront::focusMoved);
        unanswered_.setSingleShot(true);
        unanswered_.setInterval(kKeyboardBackWait);
        connect(&unanswered_, &QTimer::timeout, this, &BoxInFront::bringBack);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &box_) {
            return QObject::eventFilter(watched, event);
        }
        if (event->type() == QEvent::ActivationChange && box_.isActiveWindow()) {
            unanswered_.stop();
            if (!marked_) {
                // sway has just given the box the keyboard as it opened: its focused window is
                // the box, if it is still this program's. A mark with an underscore is not
                // drawn.
                marked_ = runOnSway("[pid=" + pid() + " con_id=__focused__] mark --add " + mark());
            } else if (lostKeyboard_ && asked_ == 0) {
                // The keyboard is back, but the window clicked on is still over the box.
                QTimer::singleShot(0, this, &BoxInFront::bringBack);
            } else if (lostKeyboard_) {
                lostKeyboard_ = false;  // brought back
            }
        } else if (event->type() == QEvent::Hide) {
            marked_ = false;
            lostKeyboard_ = false;
            asked_ = 0;
            unanswered_.stop();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Another window of the program has the keyboard while the box is open over it: the pupil
    // has clicked on the window behind, which sway has raised over the box.
    void focusMoved(QWindow* now) {
        if (marked_ && now != nullptr && now != box_.windowHandle() && box_.isVisible()) {
            lostKeyboard_ = true;
            asked_ = 0;
            unanswered_.start();
        }
    }

    // sway's command focus gives the box the keyboard and raises it. It picks the box by its
    // mark: on XWayland the toolkit may have handed the box the keyboard itself, and sway then
    // still takes the window clicked on for the focused one. Asked first even where the box has
    // the keyboard back, to raise it; then again while it has not.
    void bringBack() {
        if (!marked_ || !lostKeyboard_ || !box_.isVisible()) {
            return;
        }
        if (asked_ > 0 && box_.isActiveWindow()) {
            lostKeyboard_ = false;
            return;
        }
        runOnSway("[con_mark=\"^" + mark() + "$\" pid=" + pid() + "] focus");
        if (++asked_ < kAsks) {
            unanswered_.start();
        } else {
            lostKeyboard_ = false;
        }
    }

    static std::string pid() { return std::to_string(QCoreApplication::applicationPid()); }
    static std::string mark() { return "_vedoznay_box_" + pid(); }

    QWidget& box_;
    // Whether sway has marked the box, so that it can be picked by the mark.
    bool marked_ = false;
    bool lostKeyboard_ = false;
    // The asks made since the keyboard was lost.
    int asked_ = 0;
    QTimer unanswered_;
};

}  // namespace

void keepInFrontWhileOpen(QWidget& box) {
    new BoxInFront(box);
}

}  // namespace desktop
