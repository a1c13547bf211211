// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts/own_font_config.h"

#include <algorithm>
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

// The folders the faces' files are in, and those folders with every folder above them: what
// fontconfig must reach to find them.
struct FacePaths {
    std::set<std::string> folders;
    std::set<std::string> above;
};

// The folder a path names its file or folder in; empty for a name without one.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

FacePaths pathsTo(const std::vector<FontFace>& faces) {
    FacePaths paths;
    for (const FontFace& face : faces) {
        // A family's faces share a folder: the folders above it are walked once.
        const auto [folder, isNew] = paths.folders.insert(folderOf(face.file));
        for (std::string above = *folder; isNew && !above.empty(); above = folderOf(above)) {
            paths.above.insert(above);
        }
    }
    return paths;
}

// Fontconfig's own filter on the fonts it finds. It takes a file, or a folder below a font
// folder, by its name first: an accepting glob wins over a rejecting one, and a folder rejected
// is never read, so no rule of the system's that accepts faces by their pattern can let in a
// face from another folder. Accepted here are the files in the faces' folders (a glob's * matches
// any name, slashes too, so their subfolders' with them) and the folders above them; every other
// file and folder is rejected. Each installed file in those folders is matched against each
// glob, char by char, before the first that matches: globs of whole folders, tried first, keep
// that short where one folder holds a thousand fonts, as Noto's does. Then, in those folders,
// a face with one of the families' names is accepted, as fontconfig lists the family (a
// pattern's names must all match), and every other face rejected (an empty pattern matches any),
// unless the system's own rules accept it by its pattern, which no rule can reject.
std::string selection(std::vector<std::string> families, const std::vector<FontFace>& faces) {
    std::ranges::sort(families);
    families.erase(std::unique(families.begin(), families.end()), families.end());
    const FacePaths paths = pathsTo(faces);
    std::string xml = "<fontconfig><selectfont><acceptfont>";
    for (const std::string& folder : paths.above) {
        xml += "<glob>" + escapedForXml(folder) + "</glob>";
    }
    for (const std::string& folder : paths.folders) {
        xml += "<glob>" + escapedForXml(folder) + "/*</glob>";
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
// hold more: faces in the faces' folders that the system's own rules accept by their pattern.
// They are installed faces of other families, which change nothing Qt picks for the families
// given.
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
