// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "quiz/clock_seeded_random.h"
#include "quiz/quiz.h"
#include "ui/form1_design.h"
#include "ui/quiz_window_adapter.h"

namespace ui {

class Announcer;

// The program's only window: the test's controls as designed, with the four buttons wired to
// the test's actions.
class Form1 : public QWidget {
    Q_OBJECT
public:
    // The window as the program opens it, its draws seeded from the clock.
    explicit Form1(QWidget* parent = nullptr);
    // The window over draws of the caller's, as the tests script them.
    explicit Form1(quiz::RandomSource& random, QWidget* parent = nullptr);

    [[nodiscard]] QWidget* control(quiz::Control control) const;
    // What tells a screen reader of a new question or Check's result; none while being built.
    [[nodiscard]] Announcer* announcer() const { return announcer_; }
    [[nodiscard]] const quiz::TestRun& testRun() const { return quiz_.RunRecord(); }
    // The window as the test's actions see it; a test can act on it as they do.
    [[nodiscard]] quiz::QuizWindow& quizWindow() { return quizWindow_; }

signals:
    // The window was closed, by its close box or by the Exit action: the program ends.
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* createControl(const ControlDesign& design);
    void applyDesign(QWidget& widget, const ControlDesign& design);
    void chainFocusOrder();
    void connectActions();

    // The draws' source unless the caller gives one.
    quiz::ClockSeededRandom clockRandom_;
    ControlWidgets controls_{};
    Announcer* announcer_ = nullptr;
    QuizWindowAdapter quizWindow_;
    quiz::Quiz quiz_;
};

}  // namespace ui
