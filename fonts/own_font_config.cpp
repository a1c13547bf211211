// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts/own_font_config.h"

#include <algorithm>
#include <filesystem>
#include <set>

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

// The files of the faces and every folder above them: what fontconfig must reach to find them.
std::set<std::string> pathsTo(const std::vector<FontFace>& faces) {
    std::set<std::string> paths;
    for (const FontFace& face : faces) {
        std::filesystem::path path(face.file);
        paths.insert(path.string());
        while (path.has_relative_path() && path.has_parent_path() && path.parent_path() != path) {
            path = path.parent_path();
            paths.insert(path.string());
        }
    }
    return paths;
}

// Fontconfig's own filter on the fonts it finds. It takes a file, or a folder below a font
// folder, by its name first: an accepting glob wins over a rejecting one, and a file or a folder
// rejected is never read, so no rule of the system's that accepts faces by their pattern can let
// in a face from elsewhere. Accepted here are the faces' files and the folders above them,
// rejected every other (a glob's * matches any name, slashes too). Then, in those files, a face
// with one of the families' names is accepted, as fontconfig lists the family (a pattern's names
// must all match), and every other face rejected (an empty pattern matches any).
std::string selection(std::vector<std::string> families, const std::vector<FontFace>& faces) {
    std::ranges::sort(families);
    families.erase(std::unique(families.begin(), families.end()), families.end());
    std::string xml = "<fontconfig><selectfont><acceptfont>";
    for (const std::string& path : pathsTo(faces)) {
        xml += "<glob>" + escapedForXml(path) + "</glob>";
    }
    xml += "</acceptfont><rejectfont><glob>*</glob></rejectfont><acceptfont>";
    for (const std::string& family : families) {
        xml += "<pattern><patelt name=\"family\"><string>" + escapedForXml(family) +
               "</string></patelt></pattern>";
    }
    xml += "</acceptfont><rejectfont><pattern/></rejectfont></selectfont></fontconfig>";
    return xml;
}

std::string described(const FontFace& face) {
    return face.file + (face.index != 0 ? " #" + std::to_string(face.index) : std::string());
}

// Nothing where the configuration holds every one of the faces; else the first it lacks. It may
// hold more: faces the system's own rules accept by both the glob of their file, in a folder of
// the faces given, and their pattern, which no rule can reject. They are installed faces of other
// families, which change nothing Qt picks for the families given.
std::optional<std::string> lackedFrom(FcConfig* config, const std::vector<FontFace>& faces) {
    FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    std::vector<FontFace> held;
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
            held.push_back({reinterpret_cast<const char*>(file), index});
        }
    }
    for (const FontFace& face : faces) {
        if (std::ranges::find(held, face) == held.end()) {
            return "the system's rules kept out a face drawn in: " + described(face);
        }
    }
    return std::nullopt;
}

}  // namespace

OwnFontConfig OwnFontConfig::load() {
    return OwnFontConfig(FcInitLoadConfig());
}

std::optional<std::string> OwnFontConfig::build(const std::vector<std::string>& families,
                                                const std::vector<FontFace>& faces) {
    if (config_ == nullptr) {
        return "fontconfig could not read its configuration";
    }
    if (!faces_.empty()) {
        return "built already";
    }
    const std::string xml = selection(families, faces);
    if (FcConfigParseAndLoadFromMemory(config_.get(), reinterpret_cast<const FcChar8*>(xml.c_str()),
                                       FcTrue) == FcFalse ||
        FcConfigBuildFonts(config_.get()) == FcFalse) {
        return "fontconfig could not build the program's configuration";
    }
    if (std::optional<std::string> lacked = lackedFrom(config_.get(), faces)) {
        return lacked;
    }
    faces_ = faces;
    return std::nullopt;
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
