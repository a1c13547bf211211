// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "quiz/control.h"

namespace quiz {

// The four heights of the option slots, in twips from the top of the frame's inner area.
inline constexpr std::array<int, 4> SlotTops{360, 900, 1500, 2100};

// The options are designed at Left 360; the three a layout moves go to Left 350.
inline constexpr int MovedOptionLeft = 350;

// One vertical order of the four options. The option in the top slot is the one left at its
// design place; the other three are moved to the lower slots in slot order.
struct AnswerLayout {
    std::array<Control, 4> BySlot;
};

// The layouts for the bands 50-99, 100-149, 150-199 and 200-249 of the layout draw.
inline constexpr std::array<AnswerLayout, 4> AnswerLayouts{{
    {{Control::Option4, Control::Option1, Control::Option2, Control::Option3}},
    {{Control::Option3, Control::Option2, Control::Option4, Control::Option1}},
    {{Control::Option2, Control::Option3, Control::Option1, Control::Option4}},
    {{Control::Option1, Control::Option4, Control::Option3, Control::Option2}},
}};

}  // namespace quiz
