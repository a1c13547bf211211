#include <QApplication>

#include "application_setup.h"
#include "clock_seeded_random.h"
#include "form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ui::setUpApplication();

    quiz::ClockSeededRandom random;
    ui::Form1 form(random);
    QObject::connect(&form, &ui::Form1::programEnded, &app, &QCoreApplication::quit);
    form.show();
    return QApplication::exec();
}
