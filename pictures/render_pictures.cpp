// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: draws every picture from its SVG source at one and two device pixels to a logical
// pixel and writes the pixels as C++ arrays of premultiplied ARGB32 words, the definition of
// pictures::kPicturePixels. The program then shows them without parsing SVG or loading
// QtSvg, and without decoding an image format.
// Usage: render-pictures OUTPUT.cpp
#include <QGuiApplication>
#include <array>
#include <cstdio>

#include "pictures/svg_sources.h"

namespace {

using pictures::kPictureCount;
using pictures::kScaleCount;
using pictures::Picture;

constexpr int kWordsPerLine = 8;

// Where a picture's pixels lie in the array of its scale.
struct Placed {
    QSize size;
    qsizetype offset = 0;
};

// Writes the pixels of every picture at one scale into one array, so that the set a display
// uses lies together.
std::array<Placed, kPictureCount> writeScale(std::FILE* out, int scale) {
    std::array<Placed, kPictureCount> placed{};
    std::fprintf(out, "const std::uint32_t kAt%dx[] = {", scale);
    qsizetype written = 0;
    for (std::size_t picture = 0; picture < kPictureCount; ++picture) {
        const QImage image = pictures::renderFromSvg(static_cast<Picture>(picture), scale)
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        placed.at(picture) = {image.size(), written};
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                std::fprintf(out, "%s0x%08xu,", written % kWordsPerLine == 0 ? "\n    " : " ",
                             row[x]);
                ++written;
            }
        }
    }
    std::fprintf(out, "\n};\n\n");
    return placed;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: render-pictures OUTPUT.cpp\n");
        return 2;
    }
    // A build step has no display to talk to.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out,
                 "// Made by render-pictures from the SVG sources in pictures/svg/; not edited "
                 "by hand.\n#include \"pictures/pixel_arrays.h\"\n\nnamespace pictures {\n"
                 "namespace {\n\n");
    std::array<std::array<Placed, kPictureCount>, kScaleCount> placed{};
    for (int scale = 1; scale <= kScaleCount; ++scale) {
        placed.at(scale - 1) = writeScale(out, scale);
    }
    std::fprintf(out,
                 "}  // namespace\n\nconst std::array<std::array<PicturePixels, kScaleCount>, "
                 "kPictureCount> kPicturePixels{{\n");
    for (std::size_t picture = 0; picture < kPictureCount; ++picture) {
        std::fprintf(out, "    {{");
        for (int scale = 1; scale <= kScaleCount; ++scale) {
            const Placed& at = placed.at(scale - 1).at(picture);
            std::fprintf(out, "%s{%d, %d, kAt%dx + %lld}", scale > 1 ? ", " : "", at.size.width(),
                         at.size.height(), scale, static_cast<long long>(at.offset));
        }
        std::fprintf(out, "}},\n");
    }
    std::fprintf(out, "}};\n\n}  // namespace pictures\n");
    const bool failed = std::ferror(out) != 0;
    return std::fclose(out) != 0 || failed ? 1 : 0;
}
