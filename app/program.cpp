// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include <QApplication>
#include <cstdio>
#include <future>
#include <optional>
#include <string>

#include "app/app_id.h"
#include "desktop/activation.h"
#include "desktop/bus_limits.h"
#include "desktop/display_failure_guard.h"
#include "desktop/launch_context.h"
#include "desktop/platform_choice.h"
#include "desktop/session_bus_probe.h"
#include "desktop/single_instance.h"
#include "desktop/window_activation.h"
#include "ui/application_setup.h"
#include "ui/form1.h"

namespace {

// Read before the toolkit starts, which takes the startup id out of the environment.
desktop::LaunchContext launchFromEnvironment() {
    const auto variable = [](const char* name) {
        return desktop::usableLaunchId(qgetenv(name).toStdString()).value_or(std::string());
    };
    return {variable("DESKTOP_STARTUP_ID"), variable("XDG_ACTIVATION_TOKEN")};
}

void say(const char* line) {
    std::fprintf(stderr, "vedoznay: %s\n", line);
}

}  // namespace

int runProgram(char* programName, const std::function<void(QWidget&)>& beforeShow) {
    desktop::preferX11();
    const desktop::LaunchContext launch = launchFromEnvironment();
    desktop::SessionBusProbe probe(desktop::kBusAnswerLimit);
    // The toolkit sees only the program's name, so that none of its own options (a style
    // sheet, a style, a platform, a mirrored layout) can change the window.
    char* toolkitArgv[] = {programName, nullptr};
    int toolkitArgc = 1;
    std::optional<desktop::DisplayFailureGuard> guard(std::in_place);
    QApplication app(toolkitArgc, toolkitArgv);
    guard.reset();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(app::kAppId));

    // The window's first text wakes the toolkit's accessibility bridge, which waits on the bus
    // without a limit: a silent bus is left before then.
    const bool busAnswers = probe.result() != desktop::SessionBus::Silent;
    if (!busAnswers) {
        desktop::leaveSessionBus();
        say("the session bus does not answer; running without it and without a screen reader");
    }
    // Asking the session bus whether a copy runs is a few round trips to another process; the
    // window is made meanwhile, and shown only once this is the copy that runs the test.
    desktop::SingleInstance instance(QString::fromLatin1(app::kAppId),
                                     QString::fromLatin1(app::kObjectPath));
    std::future<desktop::SingleInstance::Start> claim =
        std::async(std::launch::async, [&instance, &launch] { return instance.start(launch); });
    ui::setUpApplication();
    ui::Form1 form;
    switch (claim.get()) {
        case desktop::SingleInstance::Start::First:
            break;
        case desktop::SingleInstance::Start::HandedOver:
            desktop::endLaunch(launch);
            return 0;
        case desktop::SingleInstance::Start::HolderEnded:
            say("another copy ended while it was asked to come forward; this one runs the test");
            break;
        case desktop::SingleInstance::Start::HolderSilent:
            say("another copy is running but does not answer; this one opens its own window");
            break;
        case desktop::SingleInstance::Start::BusSilent:
            say("the session bus stopped answering; running without another copy's help");
            break;
    }
    QObject::connect(&form, &ui::Form1::programEnded, &app, &QCoreApplication::quit);
    QObject::connect(
        &instance, &desktop::SingleInstance::activationRequested, &form,
        [&form](const desktop::LaunchContext& asked) { desktop::bringToFront(form, asked); });
    if (beforeShow) {
        beforeShow(form);
    }
    form.show();
    return QApplication::exec();
}
