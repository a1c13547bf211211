// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktop_session.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <optional>
#include <utility>

#include "desktop/session/launch_context.h"
#include "desktop/session/session_bus.h"
#include "desktop/session/session_claim.h"
#include "desktop/session/single_instance.h"
#include "desktop/window/coming_forward.h"
#include "desktop/window/window_system.h"

namespace desktop {
namespace {

// Read before the toolkit starts, which takes the startup id out of the environment.
LaunchContext launchFromEnvironment() {
    const auto variable = [](const char* name) {
        return usableLaunchId(qgetenv(name).toStdString()).value_or(std::string());
    };
    return {variable("DESKTOP_STARTUP_ID"), variable("XDG_ACTIVATION_TOKEN")};
}

// What opens the toolkit's own connection to the session bus early. On X11 and Wayland the
// toolkit's accessibility bridge opens it at the window's first text, and the window's making
// waits for it there, a millisecond and a half; opened beforehand, beside the window's making,
// it is ready when the bridge asks. None elsewhere (offscreen), where the toolkit opens none.
// Only for a bus that has answered: on one that does not, the toolkit's connection would wait
// without a limit.
std::function<void()> toolkitBusOpener() {
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland"))) {
        return {};
    }
    return [] { (void)QDBusConnection::sessionBus(); };
}

void say(const char* line) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), line);
}

}  // namespace

struct DesktopSession::State {
    std::string busName;
    std::string objectPath;
    LaunchContext launch;
    std::optional<SessionClaim> claim;
    // Where this copy owns the name: for its later copies' calls.
    BusConnection connection;
};

DesktopSession::DesktopSession(std::string busName, std::string objectPath)
    : state_(
          new State{std::move(busName), std::move(objectPath), launchFromEnvironment(), {}, {}}) {}

DesktopSession::~DesktopSession() = default;

void DesktopSession::beginClaim() {
    state_->claim.emplace(state_->busName, state_->objectPath, state_->launch, toolkitBusOpener());
}

void DesktopSession::leaveSilentBus() {
    if (state_->claim->sessionBus() == SessionBus::Silent) {
        leaveSessionBus();
        say("the session bus does not answer; running without it and without a screen reader");
    }
}

bool DesktopSession::runsTheProgram() {
    SessionClaim::Result claimed = state_->claim->result();
    state_->connection = std::move(claimed.connection);
    switch (claimed.claim) {
        case Claim::First:
            break;
        case Claim::HandedOver:
            window_system::endLaunch(state_->launch.startupId);
            return false;
        case Claim::HolderEnded:
            say("another copy ended while it was asked to come forward; this one runs the test");
            break;
        case Claim::HolderSilent:
            say("another copy is running but does not answer; this one opens its own window");
            break;
        case Claim::BusSilent:
            say("the session bus stopped answering; running without another copy's help");
            break;
    }
    return true;
}

void DesktopSession::answerLaterStarts(QWidget& window) {
    // The window's own: its socket's watchers go with the window, before the toolkit does.
    auto* instance = new SingleInstance(std::move(state_->connection), state_->objectPath);
    instance->setParent(&window);
    QObject::connect(instance, &SingleInstance::activationRequested, &window,
                     [&window](const LaunchContext& asked) { bringToFront(window, asked); });
}

}  // namespace desktop
