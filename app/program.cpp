// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include <QApplication>
#include <optional>

#include "app/app_id.h"
#include "app/display_failure_guard.h"
#include "app/platform_choice.h"
#include "app/wayland_end.h"
#include "desktop/desktop_session.h"
#include "ui/application_setup.h"
#include "ui/form1.h"

int runProgram(char* programName, const StartWatch& beforeShow) {
    app::preferX11();
    desktop::DesktopSession session(app::kAppId, app::kObjectPath);
    // Reading the installed fonts, which the toolkit would do at the window's first text, goes
    // on beside the toolkit's start.
    fonts::FontsInUse fonts(ui::fontsWanted());
    // The toolkit sees only the program's name, so that none of its own options (a style
    // sheet, a style, a platform, a mirrored layout) can change the window.
    char* toolkitArgv[] = {programName, nullptr};
    int toolkitArgc = 1;
    std::optional<app::DisplayFailureGuard> guard(std::in_place);
    QApplication app(toolkitArgc, toolkitArgv);
    guard.reset();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(app::kAppId));
    // The claim of the session's one copy is a few round trips to the bus, made while the font
    // and the window are made.
    session.beginClaim();
    ui::setUpApplication(fonts);
    session.leaveSilentBus();
    // Shown only once this is the copy that runs the test.
    ui::Form1 form;
    if (!session.runsTheProgram()) {
        return 0;
    }
    QObject::connect(&form, &ui::Form1::programEnded, &app, &QCoreApplication::quit);
    session.answerLaterStarts(form);
    if (beforeShow) {
        beforeShow(form, fonts);
    }
    form.show();
    const int status = QApplication::exec();
    app::endAtOnceOnWayland(status);
    return status;
}
