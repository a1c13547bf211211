// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <vector>

class QWidget;

namespace desktop {

// What X11 says about a window that Qt does not pass on: new frame extents (stated after the
// window first shows, and again with a new theme), and another program's request to maximise
// the window or make it full screen, which some window managers carry out on a window of fixed
// size by moving it to the screen's corner without a state that could be undone (fvwm); and the
// window mapped or framed. Off X11, or in a build without its requests, nothing.
class WindowManagerNotices : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit WindowManagerNotices(QWidget& window);
    ~WindowManagerNotices() override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void frameChanged();
    void stateAsked();
    // The window is mapped, or a window manager has put it into a frame of its own: its ask to
    // be shown has been heard.
    void mappedOrFramed();

private:
    QWidget& window_;
    unsigned int extentsAtom_ = 0;
    unsigned int stateAtom_ = 0;
    unsigned int maximisedAtoms_[2] = {0, 0};
    unsigned int fullScreenAtom_ = 0;
    unsigned int root_ = 0;
    // Requests to the window manager about a window, which the program hears only because it
    // listens on the root window: not for the toolkit, which takes some of them for its own
    // (_NET_ACTIVE_WINDOW as having the focus) and warns of the others.
    std::vector<unsigned int> windowManagerRequests_;
};

}  // namespace desktop
