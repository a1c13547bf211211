// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/screen_fit.h"

#include <algorithm>

namespace desktop {
namespace {

// The least move along one axis, the leading edge winning where the frame is too large.
int fittedEdge(int edge, int length, int areaEdge, int areaLength) {
    return std::max(areaEdge, std::min(edge, areaEdge + areaLength - length));
}

}  // namespace

QPoint fittedFramePlace(const QRect& frame, const QRect& available) {
    return {fittedEdge(frame.x(), frame.width(), available.x(), available.width()),
            fittedEdge(frame.y(), frame.height(), available.y(), available.height())};
}

}  // namespace desktop
