// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fontconfig/fontconfig.h>

#include <QChar>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <string>
#include <vector>

namespace fonts {

// One installed face: a font file, and which face in it.
struct FontFace {
    std::string file;
    int index = 0;

    friend bool operator==(const FontFace&, const FontFace&) = default;
};

// What Qt's font matching asks fontconfig about a font.
struct FontRequest {
    QString family;
    QFont::Style style = QFont::StyleNormal;
    QFont::StyleHint styleHint = QFont::AnyStyle;
    bool fixedPitch = false;

    [[nodiscard]] static FontRequest of(const QFont& font);
    friend bool operator==(const FontRequest&, const FontRequest&) = default;
};

// The faces of a family, the names they were listed by, and whether every one of them has every
// character asked about.
struct FamilyFaces {
    std::vector<FontFace> faces;
    std::vector<std::string> names;
    // Empty where they show every character; else which face lacks which, or that none was found.
    std::string lacking;

    [[nodiscard]] bool showAll() const { return lacking.empty(); }
};

// A fontconfig configuration held by its one owner, released with it.
struct FontConfigRelease {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using FontConfigHandle = std::unique_ptr<FcConfig, FontConfigRelease>;

// Fontconfig's configuration and the fonts it finds, loaded as Qt's fontconfig database loads
// them at its first use, for the questions that database would answer after reading every
// installed font into itself.
class SystemFonts {
public:
    // Loads them; nothing is loaded where fontconfig fails.
    static SystemFonts load();

    // The faces whose names include the family, as fontconfig lists them, and with them the
    // other faces of their own families, which Qt takes for the same family; whether each has
    // every character of the text.
    [[nodiscard]] FamilyFaces facesOf(const QString& family, QStringView text) const;

    // The family Qt's fontconfig database tries first for the font's text in each script when
    // none of its family is installed: fontconfig's best match for the family, the style and
    // the script's language, a match over every installed font. Empty where fontconfig finds
    // none, or for a script this does not know the language of.
    [[nodiscard]] QStringList firstFallbacks(const FontRequest& font,
                                             const QList<QChar::Script>& scripts) const;

    // Hands the configuration to fontconfig as the one in use, as Qt would have loaded it.
    void makeCurrent() const;

private:
    explicit SystemFonts(FcConfig* config) : config_(config) {}

    FontConfigHandle config_;
};

}  // namespace fonts
