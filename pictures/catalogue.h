// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace pictures {

// The program's built-in pictures.
enum class Picture { Splash, Computer, Icon };
inline constexpr std::size_t kPictureCount = 3;

// Each picture is made for one and for two device pixels to a logical pixel.
inline constexpr int kScaleCount = 2;

// The sizes the window shows the computer and the icon at, in logical pixels; the splash is
// shown at its source's own size.
inline constexpr int kComputerWidth = 97;
inline constexpr int kComputerHeight = 49;
inline constexpr int kIconSize = 48;

}  // namespace pictures
