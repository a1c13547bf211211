// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

namespace desktop {

// Where a window's frame goes so that it lies wholly in a screen's available area: where it is,
// if it fits there; else moved along each axis the least distance that brings it in. A frame
// larger than the area keeps to the area's top or left edge, so its title bar and its top-left
// controls stay reachable.
[[nodiscard]] QPoint fittedFramePlace(const QRect& frame, const QRect& available);

}  // namespace desktop
