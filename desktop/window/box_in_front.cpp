// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window/box_in_front.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <string>
#include <utility>

#include "desktop/window/sway_command.h"

namespace desktop {
namespace {

class BoxInFront : public QObject {
public:
    explicit BoxInFront(QWidget& box) : QObject(&box), box_(box) { box_.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &box_) {
            return QObject::eventFilter(watched, event);
        }
        switch (event->type()) {
            case QEvent::Show:
                hadKeyboard_ = false;
                lostKeyboard_ = false;
                break;
            case QEvent::ActivationChange:
                if (box_.isActiveWindow()) {
                    hadKeyboard_ = true;
                    if (std::exchange(lostKeyboard_, false)) {
                        QTimer::singleShot(0, this, [] { raiseFocused(); });
                    }
                } else if (hadKeyboard_ && box_.isVisible()) {
                    lostKeyboard_ = true;
                }
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The box has the keyboard: sway's focused window is the box, if it is still this program's.
    static void raiseFocused() {
        runOnSway("[pid=" + std::to_string(QCoreApplication::applicationPid()) +
                  " con_id=__focused__] focus");
    }

    QWidget& box_;
    bool hadKeyboard_ = false;
    bool lostKeyboard_ = false;
};

}  // namespace

void keepInFrontWhileOpen(QWidget& box) {
    new BoxInFront(box);
}

}  // namespace desktop
