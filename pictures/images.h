// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>

#include "pictures/catalogue.h"

namespace pictures {

// A picture's pixels made at build time for `scale` (1 or 2) device pixels to a logical pixel,
// at `scale` times the size it is shown at: premultiplied ARGB32, read-only, over the program's
// own data rather than a copy of it.
[[nodiscard]] QImage pixels(Picture picture, int scale);

// The program's icon, 48 x 48 and 96 x 96, each in a palette of at most 256 colours.
[[nodiscard]] QIcon windowIcon();

}  // namespace pictures
