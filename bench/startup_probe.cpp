// Start-up probe: starts the toolkit, shows either the real quiz window ("quiz") or a bare
// widget of the same size ("baseline"), and exits as soon as the window's first frame has been
// painted. Timed as a whole process by the start-up benchmark.
#include <QApplication>
#include <QWidget>
#include <cstring>
#include <memory>

#include "application_setup.h"
#include "clock_seeded_random.h"
#include "form1.h"

namespace {

// Ends the program once the window has painted, after the painting has been flushed.
class FirstPaintQuits : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool quitting_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    const bool quiz = argc > 1 && std::strcmp(argv[1], "quiz") == 0;
    QApplication app(argc, argv);
    quiz::ClockSeededRandom random;
    std::unique_ptr<QWidget> window;
    if (quiz) {
        ui::setUpApplication();
        window = std::make_unique<ui::Form1>(random);
    } else {
        window = std::make_unique<QWidget>();
        window->setGeometry(174, 120, 585, 403);
    }
    FirstPaintQuits quitter;
    window->installEventFilter(&quitter);
    window->show();
    return QApplication::exec();
}
