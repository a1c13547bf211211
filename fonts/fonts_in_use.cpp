// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts/fonts_in_use.h"

#include <malloc.h>

#include <QFont>
#include <QSet>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "fonts/own_font_config.h"
#include "fonts/system_fonts.h"

namespace fonts {

// What is known of the fonts before the desktop's font is: the installed fonts, the window's
// family and its faces, the faces the boxes are drawn in under the toolkit's default font, and
// the program's own configuration, built for those.
struct FontsInUse::Reading {
    explicit Reading(SystemFonts&& loaded) : system(std::move(loaded)) {}

    SystemFonts system;
    QString windowFamily;
    FamilyFaces window;
    FamilyFaces toolkitDefault;
    OwnFontConfig own;
};

namespace {

// Qt's Unix themes' font where the desktop names none. Qt's database knows it, and its two
// siblings, as names of no font of their own, and takes fallbacks for them.
const FontRequest kToolkitDefault{QStringLiteral("Sans Serif")};

bool isToolkitGenericName(const QString& family) {
    return std::ranges::any_of(
        std::array{"Serif", "Sans Serif", "Monospace"}, [&family](const char* generic) {
            return family.compare(QLatin1String(generic), Qt::CaseInsensitive) == 0;
        });
}

// The scripts Qt asks fonts for with the text: Latin text is asked for as common text.
QList<QChar::Script> scriptsOf(QStringView text) {
    QSet<QChar::Script> scripts{QChar::Script_Common};
    for (const uint character : text.toUcs4()) {
        const QChar::Script script = QChar::script(character);
        scripts.insert(script <= QChar::Script_Latin ? QChar::Script_Common : script);
    }
    return scripts.values();
}

void addFaces(FamilyFaces& into, const FamilyFaces& more) {
    for (const FontFace& face : more.faces) {
        if (std::ranges::find(into.faces, face) == into.faces.end()) {
            into.faces.push_back(face);
        }
    }
    into.names.insert(into.names.end(), more.names.begin(), more.names.end());
    if (into.lacking.empty()) {
        into.lacking = more.lacking;
    }
}

// The faces Qt draws the text in with the font: those of its family where that is installed,
// else those of the families it falls back on for the scripts of the text.
FamilyFaces facesDrawing(const SystemFonts& system, const FontRequest& font, const QString& text) {
    FamilyFaces faces = system.facesOf(font.family, text);
    if (!faces.faces.empty() && !isToolkitGenericName(font.family)) {
        return faces;
    }
    QStringList fallbacks = system.firstFallbacks(font, scriptsOf(text));
    fallbacks.removeDuplicates();
    for (const QString& fallback : fallbacks) {
        if (fallback.isEmpty() && faces.lacking.empty()) {
            faces.lacking = "no font to fall back on for " + font.family.toStdString();
        } else if (!fallback.isEmpty()) {
            addFaces(faces, system.facesOf(fallback, text));
        }
    }
    if (faces.faces.empty() && faces.lacking.empty()) {
        faces.lacking = "no face of " + font.family.toStdString() + " nor any to fall back on";
    }
    return faces;
}

FamilyFaces likelyInUse(const FontsInUse::Reading& reading) {
    FamilyFaces faces = reading.window;
    addFaces(faces, reading.toolkitDefault);
    return faces;
}

// Reads the installed fonts, finds the window family's faces and the boxes' under the toolkit's
// default font, and builds the program's own configuration, read beside this, for those.
std::unique_ptr<FontsInUse::Reading> readFonts(const FontsInUse::Wanted& wanted,
                                               std::future<OwnFontConfig> ownConfig) {
    auto reading = std::make_unique<FontsInUse::Reading>(SystemFonts::load());
    for (const QString& candidate : wanted.windowFamilies) {
        reading->window = reading->system.facesOf(candidate, wanted.windowTexts);
        if (!reading->window.faces.empty()) {
            reading->windowFamily = candidate;
            break;
        }
    }
    if (reading->windowFamily.isEmpty()) {
        reading->windowFamily = wanted.windowFamilies.value(0);
        reading->window =
            facesDrawing(reading->system, {reading->windowFamily}, wanted.windowTexts);
    }
    reading->toolkitDefault = facesDrawing(reading->system, kToolkitDefault, wanted.messageTexts);
    reading->own = ownConfig.get();
    const FamilyFaces likely = likelyInUse(*reading);
    if (likely.showAll()) {
        // Where that fails, the faces the desktop's font needs are tried once more at settling.
        static_cast<void>(reading->own.build(likely.names, likely.faces));
    }
    return reading;
}

// Reads the fonts, hands what it found over, holds it until the settling is done with it, and
// then lets it go: the installed fonts' configuration and the program's own, where that is not
// the one in use. What the readings freed stays with this thread's memory arena, this copy's
// own private memory, unless it is given back.
void readAndLetGo(const FontsInUse::Wanted& wanted, std::future<OwnFontConfig> ownConfig,
                  std::promise<FontsInUse::Reading*> found, std::future<void> settled) {
    std::unique_ptr<FontsInUse::Reading> reading;
    try {
        reading = readFonts(wanted, std::move(ownConfig));
        found.set_value(reading.get());
    } catch (...) {
        found.set_exception(std::current_exception());
        return;
    }
    settled.wait();
    reading.reset();
    malloc_trim(0);
}

// What Qt's matching is asked for with each of the fonts, once each.
std::vector<FontRequest> requestsOf(const QList<QFont>& messageFonts) {
    std::vector<FontRequest> fonts;
    for (const QFont& font : messageFonts) {
        const FontRequest request = FontRequest::of(font);
        if (std::ranges::find(fonts, request) == fonts.end()) {
            fonts.push_back(request);
        }
    }
    return fonts;
}

}  // namespace

FontsInUse::FontsInUse(Wanted wanted) : messageTexts_(wanted.messageTexts) {
    std::promise<Reading*> found;
    reading_ = found.get_future();
    reader_ = std::thread(readAndLetGo, std::move(wanted),
                          std::async(std::launch::async, OwnFontConfig::load), std::move(found),
                          settled_.get_future());
}

FontsInUse::~FontsInUse() {
    if (!settledDone_) {
        settled_.set_value();
    }
    reader_.join();
}

QString FontsInUse::settle(const QList<QFont>& messageFonts) {
    QString family = settleReading(*reading_.get(), messageFonts);
    settledDone_ = true;
    settled_.set_value();
    return family;
}

QString FontsInUse::settleReading(Reading& reading, const QList<QFont>& messageFonts) {
    // What the toolkit would load itself should asking for the desktop's font need fontconfig.
    reading.system.makeCurrent();
    FamilyFaces inUse = reading.window;
    for (const FontRequest& font : requestsOf(messageFonts)) {
        addFaces(inUse, font == kToolkitDefault
                            ? reading.toolkitDefault
                            : facesDrawing(reading.system, font, messageTexts_));
    }
    if (!inUse.showAll()) {
        everyFontBecause_ = inUse.lacking;
    } else if (reading.own.holds(inUse.faces)) {
        // It may hold whole families the desktop's font does not need: they change nothing Qt
        // picks, as Qt finds a family by its name, and fontconfig ranks the one Qt falls back
        // on first among all those installed.
        reading.own.makeCurrent();
    } else {
        OwnFontConfig exact = OwnFontConfig::load();
        if (const std::optional<std::string> difference = exact.build(inUse.names, inUse.faces)) {
            everyFontBecause_ = *difference;
        } else {
            exact.makeCurrent();
        }
    }
    return reading.windowFamily;
}

}  // namespace fonts
