// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: draws every picture from its SVG source at one and two device pixels to a logical
// pixel and writes the pixels as C++ arrays of premultiplied ARGB32 words, the definition of
// ui::pictures::kPicturePixels. The program then shows them without parsing SVG or loading
// QtSvg, and without decoding an image format.
// Usage: render-pictures OUTPUT.cpp
#include <QGuiApplication>
#include <array>
#include <cstdio>
#include <string>

#include "picture_sources.h"

namespace {

using ui::pictures::Picture;

constexpr std::array<const char*, ui::pictures::kPictureCount> kNames{"Splash", "Computer", "Icon"};
constexpr int kWordsPerLine = 8;

std::string arrayName(std::size_t picture, int scale) {
    return "k" + std::string(kNames.at(picture)) + "At" + std::to_string(scale) + "x";
}

void writeArray(std::FILE* out, const std::string& name, const QImage& image) {
    std::fprintf(out, "const std::uint32_t %s[%d * %d] = {", name.c_str(), image.width(),
                 image.height());
    int written = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            std::fprintf(out, "%s0x%08xu,", written % kWordsPerLine == 0 ? "\n    " : " ", row[x]);
            ++written;
        }
    }
    std::fprintf(out, "\n};\n\n");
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
                 "// Made by render-pictures from the SVG sources in ui/pictures/; not edited by "
                 "hand.\n#include \"picture_pixels.h\"\n\nnamespace ui::pictures {\nnamespace "
                 "{\n\n");
    std::array<std::array<QSize, ui::pictures::kScaleCount>, ui::pictures::kPictureCount> sizes{};
    for (std::size_t picture = 0; picture < ui::pictures::kPictureCount; ++picture) {
        for (int scale = 1; scale <= ui::pictures::kScaleCount; ++scale) {
            const QImage image = ui::pictures::renderFromSvg(static_cast<Picture>(picture), scale)
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            writeArray(out, arrayName(picture, scale), image);
            sizes.at(picture).at(scale - 1) = image.size();
        }
    }
    std::fprintf(out,
                 "}  // namespace\n\nconst std::array<std::array<PicturePixels, kScaleCount>, "
                 "kPictureCount> kPicturePixels{{\n");
    for (std::size_t picture = 0; picture < ui::pictures::kPictureCount; ++picture) {
        std::fprintf(out, "    {{");
        for (int scale = 1; scale <= ui::pictures::kScaleCount; ++scale) {
            const QSize size = sizes.at(picture).at(scale - 1);
            std::fprintf(out, "%s{%d, %d, %s}", scale > 1 ? ", " : "", size.width(), size.height(),
                         arrayName(picture, scale).c_str());
        }
        std::fprintf(out, "}},\n");
    }
    std::fprintf(out, "}};\n\n}  // namespace ui::pictures\n");
    const bool failed = std::ferror(out) != 0;
    return std::fclose(out) != 0 || failed ? 1 : 0;
}
