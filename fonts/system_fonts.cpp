// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts/system_fonts.h"

#include <QList>
#include <algorithm>
#include <array>
#include <cstdio>
#include <future>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace fonts {
namespace {

// The installed faces beyond which a match is worth a thread of its own.
constexpr int kFacesWorthAThread = 1000;

const FcChar8* fcText(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using FontSet = std::unique_ptr<FcFontSet, FontSetDeleter>;

std::string stringOf(FcPattern* pattern, const char* object, int n = 0) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, n, &value) != FcResultMatch) {
        return {};
    }
    return reinterpret_cast<const char*>(value);
}

int indexOf(FcPattern* pattern) {
    int index = 0;
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    return index;
}

// The first of the characters the face lacks, if any.
std::optional<uint> firstLacked(FcPattern* face, const QList<uint>& characters) {
    FcCharSet* charset = nullptr;
    const bool known = FcPatternGetCharSet(face, FC_CHARSET, 0, &charset) == FcResultMatch;
    const auto lacked = std::ranges::find_if(characters, [known, charset](uint c) {
        return !known || FcCharSetHasChar(charset, c) == 0;
    });
    return lacked != characters.end() ? std::optional(*lacked) : std::nullopt;
}

std::string lackingText(FcPattern* face, uint character) {
    std::array<char, 16> code{};
    std::snprintf(code.data(), code.size(), "U+%04X", character);
    return stringOf(face, FC_FAMILY) + " (" + stringOf(face, FC_FILE) + ") lacks " + code.data();
}

// The faces whose names include the family, with their file, index, first name and characters.
FontSet listFamily(FcConfig* config, const std::string& family) {
    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, fcText(family.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, FC_CHARSET, nullptr);
    FontSet set(FcFontList(config, pattern.get(), objects));
    FcObjectSetDestroy(objects);
    return set;
}

// The language Qt's fontconfig database asks fallbacks for with a script's text, as its own
// table has it for the scripts this program writes in; empty: the user's language. None for the
// scripts this does not know.
std::optional<std::string> languageOf(QChar::Script script) {
    switch (script) {
        case QChar::Script_Unknown:
        case QChar::Script_Inherited:
        case QChar::Script_Common:
            return std::string();
        case QChar::Script_Latin:
            return "en";
        case QChar::Script_Greek:
            return "el";
        case QChar::Script_Cyrillic:
            return "ru";
        default:
            return std::nullopt;
    }
}

// The style hint as Qt's fontconfig database adds it, a weak generic family.
const char* genericFamilyOf(const FontRequest& font) {
    QFont::StyleHint hint = font.styleHint;
    if (hint == QFont::AnyStyle && font.fixedPitch) {
        hint = QFont::TypeWriter;
    }
    switch (hint) {
        case QFont::SansSerif:
            return "sans-serif";
        case QFont::Serif:
            return "serif";
        case QFont::TypeWriter:
        case QFont::Monospace:
            return "monospace";
        case QFont::Cursive:
            return "cursive";
        case QFont::Fantasy:
            return "fantasy";
        default:
            return nullptr;
    }
}

int slantOf(QFont::Style style) {
    switch (style) {
        case QFont::StyleItalic:
            return FC_SLANT_ITALIC;
        case QFont::StyleOblique:
            return FC_SLANT_OBLIQUE;
        case QFont::StyleNormal:
            break;
    }
    return FC_SLANT_ROMAN;
}

// The pattern Qt's fontconfig database sorts the installed fonts by to find fallbacks.
Pattern fallbackPattern(FcConfig* config, const FontRequest& font, const std::string& language) {
    Pattern pattern(FcPatternCreate());
    const QByteArray family = font.family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, fcText(family.constData()));
    FcPatternAddInteger(pattern.get(), FC_SLANT, slantOf(font.style));
    if (!language.empty()) {
        FcLangSet* languages = FcLangSetCreate();
        FcLangSetAdd(languages, fcText(language.c_str()));
        FcPatternAddLangSet(pattern.get(), FC_LANG, languages);
        FcLangSetDestroy(languages);
    } else {
        const Pattern defaults(FcPatternCreate());
        FcDefaultSubstitute(defaults.get());
        FcChar8* userLanguage = nullptr;
        if (FcPatternGetString(defaults.get(), FC_LANG, 0, &userLanguage) == FcResultMatch) {
            FcPatternAddString(pattern.get(), FC_LANG, userLanguage);
        }
    }
    if (const char* generic = genericFamilyOf(font)) {
        FcValue value{};
        value.type = FcTypeString;
        value.u.s = fcText(generic);
        FcPatternAddWeak(pattern.get(), FC_FAMILY, value, FcTrue);
    }
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

// The first name of a face as fontconfig stores it, rather than as a match reorders its names
// for the user's language: Qt names fallbacks so.
std::string storedFirstName(FcConfig* config, const std::string& file, int index) {
    FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        if (indexOf(font) == index && stringOf(font, FC_FILE) == file) {
            return stringOf(font, FC_FAMILY);
        }
    }
    return {};
}

}  // namespace

FontRequest FontRequest::of(const QFont& font) {
    return {font.families().value(0), font.style(), font.styleHint(), font.fixedPitch()};
}

SystemFonts SystemFonts::load() {
    return SystemFonts(FcInitLoadConfigAndFonts());
}

FamilyFaces SystemFonts::facesOf(const QString& family, QStringView text) const {
    FamilyFaces result;
    if (config_ == nullptr) {
        return result;
    }
    const QList<uint> characters = text.toUcs4();
    std::vector<std::string> listed;
    std::vector<std::string> toList{family.toStdString()};
    while (!toList.empty()) {
        const std::string name = toList.back();
        toList.pop_back();
        listed.push_back(name);
        const FontSet set = listFamily(config_.get(), name);
        for (int i = 0; set && i < set->nfont; ++i) {
            FcPattern* font = set->fonts[i];
            FontFace face{stringOf(font, FC_FILE), indexOf(font)};
            if (std::ranges::find(result.faces, face) != result.faces.end()) {
                continue;
            }
            if (const std::optional<uint> lacked = firstLacked(font, characters);
                lacked && result.lacking.empty()) {
                result.lacking = lackingText(font, *lacked);
            }
            result.faces.push_back(std::move(face));
            // Qt files a face under its first name, and finds it by any other as an alias.
            const std::string first = stringOf(font, FC_FAMILY);
            const auto same = [&first](const std::string& other) {
                return FcStrCmpIgnoreCase(fcText(first.c_str()), fcText(other.c_str())) == 0;
            };
            if (std::ranges::none_of(listed, same) && std::ranges::none_of(toList, same)) {
                toList.push_back(first);
            }
        }
    }
    result.names = std::move(listed);
    return result;
}

QStringList SystemFonts::firstFallbacks(const FontRequest& font,
                                        const QList<QChar::Script>& scripts) const {
    const auto fallbackFor = [this, &font](QChar::Script script) {
        const std::optional<std::string> language = languageOf(script);
        if (config_ == nullptr || !language) {
            return QString();
        }
        const Pattern pattern = fallbackPattern(config_.get(), font, *language);
        FcResult result = FcResultNoMatch;
        const Pattern match(FcFontMatch(config_.get(), pattern.get(), &result));
        if (!match) {
            return QString();
        }
        return QString::fromStdString(
            storedFirstName(config_.get(), stringOf(match.get(), FC_FILE), indexOf(match.get())));
    };
    // Each match weighs every installed face, some milliseconds among thousands: there the
    // scripts after the first are matched on threads of their own, beside it. Among a few
    // hundred faces a thread costs more than the match.
    FcFontSet* installed =
        config_ != nullptr ? FcConfigGetFonts(config_.get(), FcSetSystem) : nullptr;
    const std::launch beside = installed != nullptr && installed->nfont >= kFacesWorthAThread
                                   ? std::launch::async
                                   : std::launch::deferred;
    std::vector<std::future<QString>> others;
    for (qsizetype i = 1; i < scripts.size(); ++i) {
        others.push_back(std::async(beside, fallbackFor, scripts[i]));
    }
    QStringList fallbacks;
    if (!scripts.isEmpty()) {
        fallbacks.append(fallbackFor(scripts.front()));
    }
    for (std::future<QString>& other : others) {
        fallbacks.append(other.get());
    }
    return fallbacks;
}

void SystemFonts::makeCurrent() const {
    if (config_ != nullptr) {
        FcConfigSetCurrent(config_.get());
    }
}

}  // namespace fonts
