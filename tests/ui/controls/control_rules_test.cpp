// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules the controls draw and take the keyboard by: the contrast of a text on its face, the
// colour a text is drawn in there, the colours of an answer's mark, and where Tab enters the
// answers.
#include <QColor>
#include <QTest>
#include <optional>
#include <vector>

#include "ui/controls/contrast.h"
#include "ui/controls/tab_entry.h"

class ControlRulesTest : public QObject {
    Q_OBJECT

private slots:
    void contrastRatio_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::addRow("black on white") << QColor(0, 0, 0) << QColor(255, 255, 255) << 21.0;
        QTest::addRow("white on black, either way")
            << QColor(255, 255, 255) << QColor(0, 0, 0) << 21.0;
        QTest::addRow("a colour on itself")
            << QColor(128, 128, 255) << QColor(128, 128, 255) << 1.0;
        // The design's own pairs.
        QTest::addRow("status red on lilac") << QColor(192, 0, 0) << QColor(192, 192, 255) << 3.77;
        QTest::addRow("caption blue on lilac")
            << QColor(0, 0, 255) << QColor(192, 192, 255) << 5.00;
        // What a dark theme did: Adwaita-dark's text on the Start button's cyan.
        QTest::addRow("near-white on cyan") << QColor(240, 240, 240) << QColor(0, 255, 255) << 1.10;
    }
    void contrastRatio() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QCOMPARE(qRound(ui::contrastRatio(a, b) * 100), qRound(ratio * 100));
    }

    void readableOn_data() {
        QTest::addColumn<QColor>("system");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("drawn");
        const QColor lilac(192, 192, 255);
        const QColor black(0, 0, 0);
        const QColor white(255, 255, 255);
        QTest::addRow("a light theme's black stays") << black << lilac << black;
        QTest::addRow("a dark grey that reads stays")
            << QColor(60, 60, 60) << lilac << QColor(60, 60, 60);
        QTest::addRow("a dark theme's white on lilac") << QColor(240, 240, 240) << lilac << black;
        QTest::addRow("high contrast's yellow on cyan")
            << QColor(255, 255, 0) << QColor(0, 255, 255) << black;
        QTest::addRow("black on a dark face") << black << QColor(20, 20, 80) << white;
    }
    void readableOn() {
        QFETCH(QColor, system);
        QFETCH(QColor, background);
        QFETCH(QColor, drawn);
        QCOMPARE(ui::readableOn(system, background), drawn);
    }

    void readableMark_data() {
        QTest::addColumn<QColor>("well");
        QTest::addColumn<QColor>("dot");
        QTest::addColumn<QColor>("drawnWell");
        QTest::addColumn<QColor>("drawnDot");
        const QColor white(255, 255, 255);
        const QColor black(0, 0, 0);
        QTest::addRow("a light theme's white well and black dot stay")
            << white << black << white << black;
        QTest::addRow("a light grey well that is lighter than the face stays")
            << QColor(240, 240, 240) << QColor(30, 30, 30) << QColor(240, 240, 240)
            << QColor(30, 30, 30);
        QTest::addRow("Adwaita-dark's dark well would look chosen")
            << QColor(45, 45, 45) << QColor(255, 255, 255) << white << black;
        QTest::addRow("high contrast's black well and yellow dot")
            << black << QColor(255, 255, 0) << white << black;
        QTest::addRow("a well darker than the face, though the dot stands out")
            << QColor(150, 150, 150) << black << white << black;
        QTest::addRow("a light well whose dot does not stand out 3:1")
            << white << QColor(170, 170, 170) << white << black;
    }
    void readableMark() {
        QFETCH(QColor, well);
        QFETCH(QColor, dot);
        QFETCH(QColor, drawnWell);
        QFETCH(QColor, drawnDot);
        const QColor lilac(192, 192, 255);
        const ui::MarkColours drawn = ui::readableMark({well, dot}, lilac);
        QCOMPARE(drawn.well, drawnWell);
        QCOMPARE(drawn.dot, drawnDot);
    }

    void tabEntry_data() {
        QTest::addColumn<std::vector<ui::AnswerPlace>>("answers");
        QTest::addColumn<int>("entry");  // -1: none
        QTest::addRow("none chosen: the top one, wherever it is in control order")
            << std::vector<ui::AnswerPlace>{{60, false, true},
                                            {40, false, true},
                                            {20, false, true},
                                            {80, false, true}}
            << 2;
        QTest::addRow("the chosen one, though another is on top")
            << std::vector<ui::AnswerPlace>{{20, false, true},
                                            {40, false, true},
                                            {60, true, true},
                                            {80, false, true}}
            << 2;
        QTest::addRow("a hidden one is never entered")
            << std::vector<ui::AnswerPlace>{{20, true, false}, {40, false, true}} << 1;
        QTest::addRow("all at one place, as at open: the first")
            << std::vector<ui::AnswerPlace>{{24, false, true}, {24, false, true}} << 0;
        QTest::addRow("none shown") << std::vector<ui::AnswerPlace>{{20, false, false}} << -1;
    }
    void tabEntry() {
        QFETCH(std::vector<ui::AnswerPlace>, answers);
        QFETCH(int, entry);
        const std::optional<std::size_t> found = ui::tabEntry(answers);
        QCOMPARE(found ? static_cast<int>(*found) : -1, entry);
    }
};

QTEST_MAIN(ControlRulesTest)
#include "control_rules_test.moc"
