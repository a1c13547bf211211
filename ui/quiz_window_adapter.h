// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "quiz/quiz_window.h"

class QWidget;

namespace ui {

class Announcer;

// One widget for each control, by the control's index.
using ControlWidgets = std::array<QWidget*, quiz::ControlCount>;

// The window as the test logic sees it: the logic's operations on controls named as the logic
// names them, carried out on the window's real controls.
class QuizWindowAdapter final : public quiz::QuizWindow {
public:
    // The controls are the window's, made by it before the logic acts on them.
    QuizWindowAdapter(QWidget& window, const ControlWidgets& controls);

    // What tells a screen reader of what the logic shows; none until the window has one.
    void setAnnouncer(Announcer* announcer) { announcer_ = announcer; }

    void SetCaption(quiz::Control control, std::string_view text) override;
    void SetVisible(quiz::Control control, bool visible) override;
    [[nodiscard]] bool Value(quiz::Control option) const override;
    void ClearValue(quiz::Control option) override;
    void SetBackColor(quiz::Control control, quiz::Rgb colour) override;
    void Move(quiz::Control control, quiz::TwipPoint place) override;
    void ShowMessage(std::string_view text) override;
    void EndProgram() override;

    // Called as each action ends, once all it changed has been told: a control moved out of the
    // window while it had the keyboard goes only now, and the keyboard with it to the next
    // control in the Tab order. Otherwise a screen reader would read where the keyboard fell
    // (an answer of the last question) before what the action told (that question).
    void finishAction();

private:
    void showWhatIsSeen();
    [[nodiscard]] QWidget* widget(quiz::Control control) const;

    QWidget& window_;
    const ControlWidgets& controls_;
    Announcer* announcer_ = nullptr;
    // The control moved out of the window with the keyboard on it, shown until the action ends.
    QWidget* leaving_ = nullptr;
    // Whether each control is set visible; it shows only while the pupil can see it.
    std::array<bool, quiz::ControlCount> shown_{};
    std::array<std::string, quiz::ControlCount> captions_;
};

}  // namespace ui
