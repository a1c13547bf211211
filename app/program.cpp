// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include <QApplication>
#include <cstdio>
#include <future>
#include <optional>

#include "application_setup.h"
#include "clock_seeded_random.h"
#include "display_failure_guard.h"
#include "form1.h"
#include "single_instance.h"

namespace {

// Where the desktop offers X11, also under a Wayland session through XWayland, the window can
// open at its designed place and keep off the taskbar; a native Wayland window can do neither.
// A platform the user has chosen is left as it is.
void preferX11() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
}

}  // namespace

int runProgram(char* programName, const std::function<void(QWidget&)>& beforeShow) {
    preferX11();
    // The toolkit sees only the program's name, so that none of its own options (a style
    // sheet, a style, a platform, a mirrored layout) can change the window.
    char* toolkitArgv[] = {programName, nullptr};
    int toolkitArgc = 1;
    std::optional<DisplayFailureGuard> guard(std::in_place);
    QApplication app(toolkitArgc, toolkitArgv);
    guard.reset();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vedoznay.Vedoznay"));

    // Asking the session bus whether a copy runs is a few round trips to another process; the
    // window is made meanwhile, and shown only once this is the copy that runs the test.
    SingleInstance instance;
    std::future<SingleInstance::Start> claim =
        std::async(std::launch::async, [&instance] { return instance.start(); });
    ui::setUpApplication();
    quiz::ClockSeededRandom random;
    ui::Form1 form(random);
    switch (claim.get()) {
        case SingleInstance::Start::First:
            break;
        case SingleInstance::Start::HandedOver:
            return 0;
        case SingleInstance::Start::RunningSilent:
            std::fputs("vedoznay: another copy is running but does not answer\n", stderr);
            return 1;
    }
    QObject::connect(&form, &ui::Form1::programEnded, &app, &QCoreApplication::quit);
    QObject::connect(&instance, &SingleInstance::activationRequested, &form,
                     &ui::Form1::bringToFront);
    if (beforeShow) {
        beforeShow(form);
    }
    form.show();
    return QApplication::exec();
}
