#pragma once

#include <QDeadlineTimer>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

namespace testing_support {

// What a modal message box showed before it was closed.
struct SeenMessage {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    bool onlyOk = false;
    Qt::WindowModality modality = Qt::NonModal;
};

// Watches for modal message boxes while armed, records each one and presses its OK button, the
// way a pupil dismisses it. A box still open when the time runs out is closed as well, and the
// test is told, so that a forgotten box cannot hang the run.
class MessageBoxCloser : public QObject {
public:
    explicit MessageBoxCloser(int timeoutMs = 5000);

    // Runs action, closing every message box it opens.
    void run(const std::function<void()>& action);

    [[nodiscard]] const QList<SeenMessage>& seen() const { return seen_; }
    [[nodiscard]] bool timedOut() const { return timedOut_; }
    // Called while a box is open, before it is closed.
    std::function<void()> whileOpen;

private:
    void poll();

    QTimer timer_;
    QDeadlineTimer deadline_;
    int timeoutMs_;
    QList<SeenMessage> seen_;
    bool timedOut_ = false;
};

}  // namespace testing_support
