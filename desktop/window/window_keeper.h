// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTimer>

class QScreen;
class QWidget;

namespace desktop {

// Where a window's frame goes so that it lies wholly in a screen's available area: where it is,
// if it fits there; else moved along each axis the least distance that brings it in. A frame
// larger than the area keeps to the area's top or left edge, so its title bar and its top-left
// controls stay reachable.
[[nodiscard]] QPoint fittedFramePlace(const QRect& frame, const QRect& available);

// Keeps a top-level window as it was designed, whatever a window manager or another program
// asks of it: never minimised, maximised or full screen, and at its size where that is fixed.
// Some window managers offer a minimise button all the same; a window without a taskbar button
// that stayed minimised could not be found again, so it comes straight back. A window with a
// place of its own is also kept wholly on the screen.
class WindowKeeper : public QObject {
    Q_OBJECT
public:
    enum class Placement { Designed, LeftToToolkit };

    WindowKeeper(QWidget& window, Placement placement);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Undoes what the window was put through, once the window manager's reports of it have
    // all come in.
    void restoreDesign();
    // Moves the window the least distance that brings its frame wholly into the screen's
    // available area; a window that is wholly there stays where it is.
    void fitOnScreen();
    // The frame as it shows, its X border too.
    [[nodiscard]] QRect outerFrame() const;
    // Puts the window back at its designed place where a window manager framed it elsewhere
    // (fvwm adds its title's height to it) and the place fits, frame and all.
    void returnToDesignedPlace();
    void followScreen(QScreen* screen);
    // Another program asked for a state that some window managers answer by moving the window:
    // its place is kept.
    void holdPlace();

    QWidget& window_;
    Placement placement_;
    QPoint designedPlace_;
    QTimer settle_;
    bool exposed_ = false;
    bool shown_ = false;
    bool pupilHasActed_ = false;
    bool refit_ = false;
    bool held_ = false;
    QPoint heldPlace_;
    QElapsedTimer heldSince_;
};

}  // namespace desktop
