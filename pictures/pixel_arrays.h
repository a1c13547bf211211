// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "pictures/catalogue.h"

namespace pictures {

// One picture's pixels at one scale: premultiplied ARGB32 words, row after row.
struct PicturePixels {
    int width = 0;
    int height = 0;
    const std::uint32_t* argb = nullptr;
};

// Made at build time by render-pictures from the SVG sources: by picture, then by scale
// (1 and 2).
extern const std::array<std::array<PicturePixels, kScaleCount>, kPictureCount> kPicturePixels;

}  // namespace pictures
