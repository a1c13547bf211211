// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include <QApplication>
#include <cstdio>
#include <future>
#include <optional>

#include "app/app_id.h"
#include "desktop/activation.h"
#include "desktop/display_failure_guard.h"
#include "desktop/platform_choice.h"
#include "desktop/single_instance.h"
#include "ui/application_setup.h"
#include "ui/form1.h"

int runProgram(char* programName, const std::function<void(QWidget&)>& beforeShow) {
    desktop::preferX11();
    // The toolkit sees only the program's name, so that none of its own options (a style
    // sheet, a style, a platform, a mirrored layout) can change the window.
    char* toolkitArgv[] = {programName, nullptr};
    int toolkitArgc = 1;
    std::optional<desktop::DisplayFailureGuard> guard(std::in_place);
    QApplication app(toolkitArgc, toolkitArgv);
    guard.reset();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(app::kAppId));

    // Asking the session bus whether a copy runs is a few round trips to another process; the
    // window is made meanwhile, and shown only once this is the copy that runs the test.
    desktop::SingleInstance instance(QString::fromLatin1(app::kAppId),
                                     QString::fromLatin1(app::kObjectPath));
    std::future<desktop::SingleInstance::Start> claim =
        std::async(std::launch::async, [&instance] { return instance.start(); });
    ui::setUpApplication();
    ui::Form1 form;
    switch (claim.get()) {
        case desktop::SingleInstance::Start::First:
            break;
        case desktop::SingleInstance::Start::HandedOver:
            return 0;
        case desktop::SingleInstance::Start::RunningSilent:
            std::fputs("vedoznay: another copy is running but does not answer\n", stderr);
            return 1;
    }
    QObject::connect(&form, &ui::Form1::programEnded, &app, &QCoreApplication::quit);
    QObject::connect(&instance, &desktop::SingleInstance::activationRequested, &form,
                     [&form] { desktop::bringToFront(form); });
    if (beforeShow) {
        beforeShow(form);
    }
    form.show();
    return QApplication::exec();
}
