// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/geometry.h"

namespace quiz {

// The colours of the window's design.
inline constexpr Rgb Lilac{192, 192, 255};       // the window, its labels and frame; the answers
inline constexpr Rgb LightGreen{192, 255, 192};  // the picture box; three answers before Start
inline constexpr Rgb ButtonBlue{128, 128, 255};  // Check, Next and Exit
inline constexpr Rgb Cyan{0, 255, 255};          // Start
inline constexpr Rgb CaptionBlue{0, 0, 255};     // the frame's caption
inline constexpr Rgb StatusRed{192, 0, 0};       // the status line
inline constexpr Rgb Black{0, 0, 0};             // the question

}  // namespace quiz
