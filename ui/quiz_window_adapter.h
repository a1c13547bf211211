// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "quiz_window.h"

namespace ui {

class Form1;

// The window as the test logic sees it: the logic's operations on controls named as the logic
// names them, carried out on Form1's real controls.
class QuizWindowAdapter final : public quiz::QuizWindow {
public:
    explicit QuizWindowAdapter(Form1& form);

    void SetCaption(quiz::Control control, std::string_view text) override;
    void SetVisible(quiz::Control control, bool visible) override;
    [[nodiscard]] bool Value(quiz::Control option) const override;
    void ClearValue(quiz::Control option) override;
    void SetBackColor(quiz::Control control, quiz::Rgb colour) override;
    void Move(quiz::Control control, quiz::TwipPoint place) override;
    void ShowMessage(std::string_view text) override;
    void EndProgram() override;

private:
    void showWhatIsSeen();

    Form1& form_;
    // Whether each control is set visible; it shows only while the pupil can see it.
    std::array<bool, quiz::ControlCount> shown_{};
    std::array<std::string, quiz::ControlCount> captions_;
};

}  // namespace ui
