// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "quiz/control.h"
#include "quiz/geometry.h"

namespace quiz {

// What the test logic may do to the window. Texts are UTF-8; places are in twips.
class QuizWindow {
public:
    virtual ~QuizWindow() = default;

    virtual void SetCaption(Control control, std::string_view text) = 0;
    virtual void SetVisible(Control control, bool visible) = 0;
    // Whether an option is selected.
    [[nodiscard]] virtual bool Value(Control option) const = 0;
    // Unselects an option; the logic never selects one itself.
    virtual void ClearValue(Control option) = 0;
    virtual void SetBackColor(Control control, Rgb colour) = 0;
    virtual void Move(Control control, TwipPoint place) = 0;
    // Shows a modal message and returns once the pupil has dismissed it.
    virtual void ShowMessage(std::string_view text) = 0;
    // Closes the window and ends the program; nothing is saved.
    virtual void EndProgram() = 0;
};

}  // namespace quiz
