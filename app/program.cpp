// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include <QApplication>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "app/app_id.h"
#include "desktop/activation.h"
#include "desktop/display_failure_guard.h"
#include "desktop/launch_context.h"
#include "desktop/platform_choice.h"
#include "desktop/session_bus.h"
#include "desktop/session_claim.h"
#include "desktop/single_instance.h"
#include "desktop/toolkit_bus.h"
#include "desktop/window_activation.h"
#include "ui/application_setup.h"
#include "ui/fonts_in_use.h"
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
    // Reading the installed fonts, which the toolkit would do at the window's first text, goes
    // on beside the toolkit's start.
    ui::FontsInUse fonts;
    // The toolkit sees only the program's name, so that none of its own options (a style
    // sheet, a style, a platform, a mirrored layout) can change the window.
    char* toolkitArgv[] = {programName, nullptr};
    int toolkitArgc = 1;
    std::optional<desktop::DisplayFailureGuard> guard(std::in_place);
    QApplication app(toolkitArgc, toolkitArgv);
    guard.reset();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(app::kAppId));
    // The claim of the session's one copy is a few round trips to the bus, on a thread of its
    // own while the font and the window are made, and so is the toolkit's own connection where
    // its accessibility bridge will want one. Begun once the toolkit has loaded its libraries:
    // beside that loading, the thread slowed the toolkit's start by a millisecond.
    desktop::SessionClaim claim(app::kAppId, app::kObjectPath, launch, desktop::toolkitBusOpener());
    ui::setUpApplication(fonts);

    // The window's first text wakes the toolkit's accessibility bridge, which waits on the bus
    // without a limit: a silent bus is left before then.
    if (claim.sessionBus() == desktop::SessionBus::Silent) {
        desktop::leaveSessionBus();
        say("the session bus does not answer; running without it and without a screen reader");
    }
    // Shown only once this is the copy that runs the test.
    ui::Form1 form;
    desktop::SessionClaim::Result claimed = claim.result();
    switch (claimed.claim) {
        case desktop::Claim::First:
            break;
        case desktop::Claim::HandedOver:
            desktop::endLaunch(launch);
            return 0;
        case desktop::Claim::HolderEnded:
            say("another copy ended while it was asked to come forward; this one runs the test");
            break;
        case desktop::Claim::HolderSilent:
            say("another copy is running but does not answer; this one opens its own window");
            break;
        case desktop::Claim::BusSilent:
            say("the session bus stopped answering; running without another copy's help");
            break;
    }
    QObject::connect(&form, &ui::Form1::programEnded, &app, &QCoreApplication::quit);
    const desktop::SingleInstance instance(std::move(claimed.connection), app::kObjectPath);
    QObject::connect(
        &instance, &desktop::SingleInstance::activationRequested, &form,
        [&form](const desktop::LaunchContext& asked) { desktop::bringToFront(form, asked); });
    if (beforeShow) {
        beforeShow(form);
    }
    form.show();
    return QApplication::exec();
}
