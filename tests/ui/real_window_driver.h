// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests' eyes and hands on the real window, Form1: what it shows, read back from its
// widgets, and clicks where the pupil would click.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "ui/form1.h"
#include "ui/to_qt.h"

namespace testing_support {

// Reads the real window the way the pupil and the teacher see it.
class WindowReader {
public:
    explicit WindowReader(const ui::Form1& form) : form_(form) {}

    [[nodiscard]] QWidget* widget(quiz::Control control) const { return form_.control(control); }
    [[nodiscard]] QString text(quiz::Control control) const {
        return static_cast<QLabel*>(widget(control))->text();
    }
    [[nodiscard]] QRadioButton* option(quiz::Control control) const {
        return static_cast<QRadioButton*>(widget(control));
    }
    // The option selected on screen, if any.
    [[nodiscard]] std::optional<quiz::Control> selected() const {
        for (const quiz::Control control : quiz::OptionControls) {
            if (option(control)->isChecked()) {
                return control;
            }
        }
        return std::nullopt;
    }
    // The key of the question on screen, found by its text in the bank.
    [[nodiscard]] quiz::Control keyOnScreen() const {
        const QString question = text(quiz::Control::Label1);
        for (int id = 1; id <= quiz::QuestionCount; ++id) {
            const std::string_view row = quiz::QuestionBank::Row(id).Text;
            if (question == ui::toQString(row)) {
                return quiz::QuestionBank::Row(id).KeyOption;
            }
        }
        return quiz::Control::Label1;
    }
    // A control the pupil can reach: shown, enabled, focusable and inside the window.
    [[nodiscard]] bool reachable(quiz::Control control) const {
        const QWidget* w = widget(control);
        return w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus && inView(*w);
    }
    [[nodiscard]] static bool inView(const QWidget& w) {
        for (const QWidget* c = &w; !c->isWindow(); c = c->parentWidget()) {
            if (!c->parentWidget()->rect().intersects(c->geometry())) {
                return false;
            }
        }
        return true;
    }

private:
    const ui::Form1& form_;
};

// Clicks an option where the pupil would, on its round indicator.
inline void clickOption(QRadioButton& option) {
    QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(8, option.height() / 2));
}

}  // namespace testing_support
