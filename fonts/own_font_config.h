// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fontconfig/fontconfig.h>

#include <optional>
#include <string>
#include <vector>

#include "fonts/system_fonts.h"

namespace fonts {

// A fontconfig configuration of the program's own: the system's, read from the same files (the
// rules for antialiasing, hinting and subpixel order, aliases, the user's own configuration, the
// font folders and their caches), whose fonts are only the faces of a few families.
class OwnFontConfig {
public:
    // Reads the configuration files; no fonts yet. Nothing is read where fontconfig fails.
    static OwnFontConfig load();
    // None read.
    OwnFontConfig() = default;

    // Takes in the faces of these families alone, from the files of the faces given; returns
    // nothing when it holds every face given, else the one it lacks. Once built, the
    // configuration takes no other fonts.
    std::optional<std::string> build(const std::vector<std::string>& families,
                                     const std::vector<FontFace>& faces);

    // Whether it was built and holds every one of the faces.
    [[nodiscard]] bool holds(const std::vector<FontFace>& faces) const;

    // Hands the configuration to fontconfig as the one in use; it must have been built.
    void makeCurrent();

private:
    explicit OwnFontConfig(FcConfig* config) : config_(config) {}

    FontConfigHandle config_;
    std::vector<FontFace> faces_;
};

}  // namespace fonts
