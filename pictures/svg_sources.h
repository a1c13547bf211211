// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "pictures/catalogue.h"

// The pictures' SVG sources and their drawing with QtSvg. Used at build time, to make the
// pixels compiled into the program and the icon for the desktop's icon theme, and by the tests;
// the program itself never parses SVG.
namespace pictures {

// The SVG resource a picture is drawn from.
[[nodiscard]] QString svgResource(Picture picture);

// The size the window shows a picture at, in logical pixels: the splash at its own size, the
// computer stretched to its control, the icon at 48 x 48.
[[nodiscard]] QSize shownSize(Picture picture);

// A picture drawn from its source at `scale` times its shown size onto a transparent image, in
// premultiplied ARGB32; the icon reduced to a palette of at most 256 colours, in Indexed8.
[[nodiscard]] QImage renderFromSvg(Picture picture, int scale);

}  // namespace pictures
