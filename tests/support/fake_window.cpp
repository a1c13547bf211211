// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fake_window.h"

#include <algorithm>

namespace testing_support {

using quiz::Control;

// Keeps what the logic does to the window in arrays indexed by control, and writes each change
// into one shared log, so a test can check the end state as well as the order of calls. The
// constructor shows everything, then hides Command4 and the options. Value answers from the single
// selection that the test sets, so two options can't be on at once. Reading a value or a caption
// leaves the log untouched.
FakeWindow::FakeWindow() {
    visible_.fill(true);
    visible_[quiz::IndexOf(Control::Command4)] = false;
    for (const Control option : quiz::OptionControls) {
        visible_[quiz::IndexOf(option)] = false;
    }
}

void FakeWindow::Record(std::string_view operation, Control control) {
    log_.push_back(std::string(operation) + " " + std::string(quiz::NameOf(control)));
}

void FakeWindow::SetCaption(Control control, std::string_view text) {
    Record("SetCaption", control);
    captions_[quiz::IndexOf(control)] = text;
}

void FakeWindow::SetVisible(Control control, bool visible) {
    Record(visible ? "Show" : "Hide", control);
    visible_[quiz::IndexOf(control)] = visible;
}

bool FakeWindow::Value(Control option) const {
    return selected_ == option;
}

void FakeWindow::ClearValue(Control option) {
    Record("ClearValue", option);
    // The call is logged either way, but clearing an option that isn't the selected one must leave
    // the pupil's choice alone.
    if (selected_ == option) {
        selected_.reset();
    }
}

void FakeWindow::SetBackColor(Control control, quiz::Rgb colour) {
    Record("SetBackColor", control);
    backColors_[quiz::IndexOf(control)] = colour;
}

void FakeWindow::Move(Control control, quiz::TwipPoint place) {
    Record("Move", control);
    places_[quiz::IndexOf(control)] = place;
}

void FakeWindow::ShowMessage(std::string_view text) {
    log_.push_back("ShowMessage " + std::string(text));
    messages_.emplace_back(text);
    // The message is already logged and stored here, so the hook can look it up. An empty
    // std::function throws when called, hence the test.
    if (WhileMessageShown) {
        WhileMessageShown();
    }
}

void FakeWindow::EndProgram() {
    log_.emplace_back("EndProgram");
    ended_ = true;
}

const std::string& FakeWindow::Caption(Control control) const {
    return captions_[quiz::IndexOf(control)];
}

bool FakeWindow::Visible(Control control) const {
    return visible_[quiz::IndexOf(control)];
}

std::optional<quiz::TwipPoint> FakeWindow::Place(Control control) const {
    return places_[quiz::IndexOf(control)];
}

std::optional<quiz::Rgb> FakeWindow::BackColor(Control control) const {
    return backColors_[quiz::IndexOf(control)];
}

}  // namespace testing_support
