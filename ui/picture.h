// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace ui::pictures {

// The program's built-in pictures.
enum class Picture { Splash, Computer, Icon };
inline constexpr std::size_t kPictureCount = 3;

// Each picture is made for one and for two device pixels to a logical pixel.
inline constexpr int kScaleCount = 2;

}  // namespace ui::pictures
