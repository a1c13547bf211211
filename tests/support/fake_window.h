// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "quiz/quiz_window.h"

namespace testing_support {

// A stand-in for the window that records what the logic does to it. It starts as the real
// window opens: Command1 shown, Command4 and the options hidden, nothing selected.
class FakeWindow final : public quiz::QuizWindow {
public:
    FakeWindow();

    void SetCaption(quiz::Control control, std::string_view text) override;
    void SetVisible(quiz::Control control, bool visible) override;
    [[nodiscard]] bool Value(quiz::Control option) const override;
    void ClearValue(quiz::Control option) override;
    void SetBackColor(quiz::Control control, quiz::Rgb colour) override;
    void Move(quiz::Control control, quiz::TwipPoint place) override;
    void ShowMessage(std::string_view text) override;
    void EndProgram() override;

    // The pupil's side: select one option (clearing the others), or none.
    void Select(std::optional<quiz::Control> option) { selected_ = option; }
    [[nodiscard]] std::optional<quiz::Control> Selected() const { return selected_; }

    [[nodiscard]] const std::string& Caption(quiz::Control control) const;
    [[nodiscard]] bool Visible(quiz::Control control) const;
    // Where the control was last moved to; none if it was never moved.
    [[nodiscard]] std::optional<quiz::TwipPoint> Place(quiz::Control control) const;
    [[nodiscard]] std::optional<quiz::Rgb> BackColor(quiz::Control control) const;
    [[nodiscard]] const std::vector<std::string>& Messages() const { return messages_; }
    [[nodiscard]] bool Ended() const { return ended_; }
    // Every operation in the order it was made, as "Operation Control" lines.
    [[nodiscard]] const std::vector<std::string>& Log() const { return log_; }
    void ClearLog() { log_.clear(); }

    // Runs while a message is shown, as a pupil might act before dismissing it.
    std::function<void()> WhileMessageShown;

private:
    void Record(std::string_view operation, quiz::Control control);

    std::array<std::string, quiz::ControlCount> captions_{};
    std::array<bool, quiz::ControlCount> visible_{};
    std::array<std::optional<quiz::TwipPoint>, quiz::ControlCount> places_{};
    std::array<std::optional<quiz::Rgb>, quiz::ControlCount> backColors_{};
    std::optional<quiz::Control> selected_;
    std::vector<std::string> messages_;
    std::vector<std::string> log_;
    bool ended_ = false;
};

}  // namespace testing_support
