// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/tab_entry.h"

namespace ui {

std::optional<std::size_t> tabEntry(std::span<const AnswerPlace> answers) {
    std::optional<std::size_t> top;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const AnswerPlace& answer = answers[i];
        if (!answer.shown) {
            continue;
        }
        if (answer.chosen) {
            return i;
        }
        if (!top || answer.top < answers[*top].top) {
            top = i;
        }
    }
    return top;
}

}  // namespace ui
