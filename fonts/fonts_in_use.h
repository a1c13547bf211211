// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <future>
#include <memory>
#include <string>
#include <thread>

namespace fonts {

// What the window and its message boxes draw their texts in, found through fontconfig and
// handed to the toolkit alone. Qt's font database reads every installed font into itself at
// its first text, which on a desktop with thousands of fonts is most of the start. Given a
// fontconfig configuration of the program's own, the system's with only the faces of the
// families the program's texts are drawn in, it reads those, and picks from them what it would
// have picked from all: the window's family, and the desktop's font for the boxes or, where that
// font is not installed, the family Qt falls back on for the boxes' texts. Where one of those
// faces lacks a character of the texts it draws, which would need a fallback, or where the
// system's own rules keep one of them out, the toolkit gets the system's whole configuration,
// as it would have, and everyFontBecause() says why.
class FontsInUse {
public:
    // What the program draws: every character the window shows in its own family, the first of
    // the families it prefers that is installed, and every character its message boxes show in
    // the desktop's font.
    struct Wanted {
        QString windowTexts;
        QStringList windowFamilies;
        QString messageTexts;
    };

    // Starts reading the installed fonts, and the configuration files again for the program's
    // own configuration, on threads of their own: beside the toolkit's start.
    explicit FontsInUse(Wanted wanted);
    // Waits for the reader to end.
    ~FontsInUse();
    FontsInUse(const FontsInUse&) = delete;
    FontsInUse& operator=(const FontsInUse&) = delete;

    // Once the toolkit is up, and before any text is drawn or measured: gives fontconfig its
    // configuration for the desktop's fonts the message boxes take their texts' font from, and
    // returns the family the window's texts are drawn in.
    QString settle(const QList<QFont>& messageFonts);

    // Once settled: why the toolkit was given every installed font, the system's whole
    // configuration; empty where it was given the program's own.
    [[nodiscard]] const std::string& everyFontBecause() const { return everyFontBecause_; }

    struct Reading;

private:
    QString settleReading(Reading& reading, const QList<QFont>& messageFonts);

    QString messageTexts_;
    std::string everyFontBecause_;
    // What the reader found, which it holds until the settling is done with it and then lets go
    // of beside the window's making: the configurations not in use, and the memory they held.
    std::future<Reading*> reading_;
    std::promise<void> settled_;
    bool settledDone_ = false;
    std::thread reader_;
};

}  // namespace fonts
