// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "desktop/window/window_keeper.h"

// Checks where desktop::fittedFramePlace puts a window frame for a given available screen area.
// Each row supplies a frame, an area and the expected top-left corner, and the test slot runs once
// for each row.
class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void fittedFramePlace_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("place");
        // The window's frame: the 585 x 403 inner area at 174, 120 under a 20-pixel title bar.
        const QRect designed(173, 100, 587, 424);
        QTest::newRow("fits: stays") << designed << QRect(0, 0, 1024, 768) << QPoint(173, 100);
        QTest::newRow("fits exactly: stays")
            << designed << QRect(173, 100, 587, 424) << QPoint(173, 100);
        // The frame moves just far enough for its far edges to meet the area's: 640 - 587 = 53 and
        // 480 - 424 = 56.
        QTest::newRow("640x480: left and up")
            << designed << QRect(0, 0, 640, 480) << QPoint(53, 56);
        QTest::newRow("panel below: up only")
            << designed << QRect(0, 0, 1024, 500) << QPoint(173, 76);
        QTest::newRow("panel on the left: right")
            << designed << QRect(200, 0, 824, 768) << QPoint(200, 100);
        // No place holds the whole frame here, so the area's own corner wins, keeping the top and
        // left edges in view.
        QTest::newRow("too small: top-left corner")
            << designed << QRect(0, 30, 500, 400) << QPoint(0, 30);
        QTest::newRow("second screen to the left")
            << QRect(-900, 100, 587, 424) << QRect(-1024, 0, 1024, 768) << QPoint(-900, 100);
        // This screen ends at x = -1024 + 1024 = 0, so the left edge goes to 0 - 587 = -587.
        QTest::newRow("off the far edge of a second screen")
            << QRect(-300, 100, 587, 424) << QRect(-1024, 0, 1024, 768) << QPoint(-587, 100);
    }

    void fittedFramePlace() {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, place);
        QCOMPARE(desktop::fittedFramePlace(frame, available), place);
    }
};

QTEST_GUILESS_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
