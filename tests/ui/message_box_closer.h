// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDeadlineTimer>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

namespace testing_support {

// What a modal message box showed before it was closed.
struct SeenMessage {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    bool onlyOk = false;
    Qt::WindowModality modality = Qt::NonModal;
    int width = 0;
};

// Watches for modal message boxes while an action runs, records each one and dismisses it, the
// way a pupil would: by default with a click on OK. A box still open when the time runs out is
// rejected, and timedOut() says so, so a forgotten box cannot hang the run.
class MessageBoxCloser : public QObject {
public:
    explicit MessageBoxCloser(int timeoutMs = 5000, int pollMs = 1);

    // Runs action, closing every message box it opens.
    void run(const std::function<void()>& action);

    [[nodiscard]] const QList<SeenMessage>& seen() const { return seen_; }
    void clearSeen() { seen_.clear(); }
    [[nodiscard]] bool timedOut() const { return timedOut_; }

    // Whether a box is ready to be looked at; until it is, it is left open (by default, at once).
    std::function<bool(const QMessageBox&)> ready;
    // Runs while a box is open, before it is dismissed.
    std::function<void(QMessageBox&)> whileOpen;
    // Dismisses a box; a box that stays open is clicked OK on the next look.
    std::function<void(QMessageBox&)> dismiss;

private:
    void poll();

    QTimer timer_;
    QDeadlineTimer deadline_;
    int timeoutMs_;
    QList<SeenMessage> seen_;
    QPointer<QMessageBox> last_;
    bool timedOut_ = false;
};

}  // namespace testing_support
