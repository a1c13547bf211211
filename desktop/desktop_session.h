// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

class QWidget;

namespace desktop {

// The program's one copy in the desktop session: the first start owns the program's name on the
// session bus; a later start hands its launch to that copy, which comes forward, and ends.
// Without a session bus every start runs on its own. No wait on the bus is longer than its
// limit, and each way the claim can go wrong is said in one line on stderr.
class DesktopSession {
public:
    // Made before the toolkit starts, which takes the launcher's ids out of the environment.
    // The name is the one the copy owns on the bus; the running copy's object is at the path.
    DesktopSession(std::string busName, std::string objectPath);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Once the toolkit has loaded its libraries (beside that loading, a thread slows it): the
    // claim begins, on a bus connection and a thread of its own, while the window is made.
    void beginClaim();

    // Before the window's first text, which wakes the toolkit's accessibility bridge, whose
    // waits on the bus have no limit: a bus that does not answer is left.
    void leaveSilentBus();

    // Whether this copy runs the program. Where another copy does, the launch has been handed
    // to it and is ended here.
    [[nodiscard]] bool runsTheProgram();

    // From now on the running copy answers the later copies' launches by bringing the window to
    // the front, for as long as the window lives.
    void answerLaterStarts(QWidget& window);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace desktop
