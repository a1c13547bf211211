// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: writes the program's 48 x 48 icon as a PNG for the desktop's icon theme.
#include <QGuiApplication>
#include <cstdio>

#include "pictures/svg_sources.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: render-icon OUTPUT.png\n");
        return 2;
    }
    // A build step has no display to talk to.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    return pictures::renderFromSvg(pictures::Picture::Icon, 1)
                   .save(QString::fromLocal8Bit(argv[1]), "PNG")
               ? 0
               : 1;
}
