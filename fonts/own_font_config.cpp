// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts/own_font_config.h"

#include <algorithm>

namespace fonts {
namespace {

std::string escapedForXml(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// Fontconfig's own filter on the fonts it finds: a face with one of the families' names is
// accepted, as fontconfig lists the family (a pattern's names must all match), and every other
// face rejected (an empty pattern matches any). The system's own filters still apply first to
// the names of the files.
std::string selection(std::vector<std::string> families) {
    std::ranges::sort(families);
    families.erase(std::unique(families.begin(), families.end()), families.end());
    std::string xml = "<fontconfig><selectfont><acceptfont>";
    for (const std::string& family : families) {
        xml += "<pattern><patelt name=\"family\"><string>" + escapedForXml(family) +
               "</string></patelt></pattern>";
    }
    xml += "</acceptfont><rejectfont><pattern/></rejectfont></selectfont></fontconfig>";
    return xml;
}

bool holdsExactly(FcConfig* config, const std::vector<FontFace>& faces) {
    FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    if (fonts == nullptr || static_cast<std::size_t>(fonts->nfont) != faces.size()) {
        return false;
    }
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) {
            return false;
        }
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        const FontFace face{reinterpret_cast<const char*>(file), index};
        if (std::ranges::find(faces, face) == faces.end()) {
            return false;
        }
    }
    return true;
}

}  // namespace

OwnFontConfig OwnFontConfig::load() {
    return OwnFontConfig(FcInitLoadConfig());
}

bool OwnFontConfig::build(const std::vector<std::string>& families,
                          const std::vector<FontFace>& faces) {
    if (config_ == nullptr || !faces_.empty()) {
        return false;
    }
    const std::string xml = selection(families);
    if (FcConfigParseAndLoadFromMemory(config_.get(), reinterpret_cast<const FcChar8*>(xml.c_str()),
                                       FcTrue) == FcFalse ||
        FcConfigBuildFonts(config_.get()) == FcFalse || !holdsExactly(config_.get(), faces)) {
        return false;
    }
    faces_ = faces;
    return true;
}

bool OwnFontConfig::holds(const std::vector<FontFace>& faces) const {
    return !faces_.empty() && std::ranges::all_of(faces, [this](const FontFace& face) {
        return std::ranges::find(faces_, face) != faces_.end();
    });
}

void OwnFontConfig::makeCurrent() {
    // Fontconfig takes a reference of its own; this one's goes with the object.
    if (config_ != nullptr) {
        FcConfigSetCurrent(config_.get());
    }
}

}  // namespace fonts
