// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace ui {

// An answer as the Tab key sees it.
struct AnswerPlace {
    int top;  // on screen, in any unit
    bool chosen;
    bool shown;
};

// The answer that Tab enters the answers at: the chosen one, else the top one on screen, as
// in the radio groups of Windows and GTK. None while no answer is shown.
[[nodiscard]] std::optional<std::size_t> tabEntry(std::span<const AnswerPlace> answers);

}  // namespace ui
