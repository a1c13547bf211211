// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

namespace desktop {

class WindowManagerNotices;

// Has a window the program shows ask again to be shown while no window manager has answered:
// neither mapped nor framed. openbox, asked as it takes over the screen (started with the
// session, beside the program), reads the ask into a queue of its own and then waits for the
// next event to reach it before it answers, which may be never; the window would not open.
// Asked again, it answers both asks. The asks come less and less often, stop once the window is
// mapped or framed, and stop after a while whatever happens. A window manager that is only slow
// answers the first and takes the others as asks for a window it shows already; a window the
// pupil minimised was framed before, and its coming back is no showing of the program's.
class ShowingAskedAgain : public QObject {
public:
    ShowingAskedAgain(QWidget& window, const WindowManagerNotices& notices);

private:
    void askAgain();

    QWidget& window_;
    QTimer again_;
    QElapsedTimer shownSince_;
    int intervalMs_ = 0;
};

}  // namespace desktop
