// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/message_box_closer.h"

#include <QAbstractButton>
#include <QApplication>

namespace testing_support {
namespace {

void clickOk(QMessageBox& box) {
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
        ok->click();
    } else {
        box.reject();
    }
}

}  // namespace

MessageBoxCloser::MessageBoxCloser(int timeoutMs, int pollMs) : timeoutMs_(timeoutMs) {
    timer_.setInterval(pollMs);
    connect(&timer_, &QTimer::timeout, this, &MessageBoxCloser::poll);
}

void MessageBoxCloser::run(const std::function<void()>& action) {
    deadline_ = QDeadlineTimer(timeoutMs_);
    timer_.start();
    action();
    timer_.stop();
}

void MessageBoxCloser::poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        return;
    }
    if (deadline_.hasExpired()) {
        timedOut_ = true;
        box->reject();
        return;
    }
    if (box == last_) {
        // Still open after its dismissal: the pupil tries again with the mouse.
        clickOk(*box);
        return;
    }
    if (ready && !ready(*box)) {
        return;
    }
    last_ = box;
    SeenMessage message;
    message.text = box->text();
    message.title = box->windowTitle();
    message.icon = box->icon();
    message.buttonCount = static_cast<int>(box->buttons().size());
    message.onlyOk = box->standardButtons() == QMessageBox::Ok;
    message.modality = box->windowModality();
    message.width = box->width();
    seen_.append(message);
    if (whileOpen) {
        whileOpen(*box);
    }
    if (dismiss) {
        dismiss(*box);
    } else {
        clickOk(*box);
    }
}

}  // namespace testing_support
