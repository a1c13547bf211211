// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/contrast.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

double linear(int channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor readableOn(const QColor& systemText, const QColor& background) {
    if (contrastRatio(systemText, background) >= kReadableContrast) {
        return systemText;
    }
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

MarkColours readableMark(const MarkColours& system, const QColor& face) {
    if (luminance(system.well) >= luminance(face) &&
        contrastRatio(system.dot, system.well) >= kMarkContrast) {
        return system;
    }
    return {QColor(255, 255, 255), QColor(0, 0, 0)};
}

}  // namespace ui
