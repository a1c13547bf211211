// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up probe: starts the toolkit, shows one window and exits once the window's first frame
// is on the display, after printing when the window was mapped and when that frame arrived.
// Run as a whole process by the start-up benchmark. The windows:
//   quiz      the real program, started as it starts itself;
//   floor     a window of the quiz's size, place and colour showing one line of Cyrillic in
//             the stand-in font: the least any window with the quiz's text could cost;
//   label     a bare Qt window with one label: a QLabel of the same size and place showing the
//             same line, in the desktop's font and colours, as a new program would;
//   baseline  a bare QWidget of the same size and place.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "app/program.h"
#include "bench/first_frame_watch.h"
#include "quiz/colours.h"
#include "ui/to_qt.h"

namespace {

const QRect kWindowPlace(174, 120, 585, 403);

const QString kLine = QStringLiteral("Тальмирская школа, 2007-2008 уч. год");

std::unique_ptr<QWidget> makeFloorWindow() {
    auto window = std::make_unique<QLabel>(kLine);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(16);
    window->setFont(font);
    window->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, ui::toQColor(quiz::Lilac));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->setGeometry(kWindowPlace);
    return window;
}

}  // namespace

int main(int argc, char* argv[]) {
    const char* probe = argc > 1 ? argv[1] : "";
    const bool quiz = std::strcmp(probe, "quiz") == 0;
    const bool floorWindow = std::strcmp(probe, "floor") == 0;
    const bool labelWindow = std::strcmp(probe, "label") == 0;
    if (!quiz && !floorWindow && !labelWindow && std::strcmp(probe, "baseline") != 0) {
        std::fprintf(stderr, "usage: startup-probe quiz|floor|label|baseline\n");
        return 2;
    }
    if (quiz) {
        std::optional<bench::FirstFrameWatch> watch;
        return runProgram(argv[0], [&watch](QWidget& window, const fonts::FontsInUse& fonts) {
            watch.emplace(window, fonts.everyFontBecause().empty()
                                      ? std::string("own")
                                      : "every font: " + fonts.everyFontBecause());
        });
    }
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (floorWindow) {
        window = makeFloorWindow();
    } else if (labelWindow) {
        window = std::make_unique<QLabel>(kLine);
        window->setGeometry(kWindowPlace);
    } else {
        window = std::make_unique<QWidget>();
        window->setGeometry(kWindowPlace);
    }
    // The quiz creates its native window before it is shown; these do it here, so that the
    // watch can see it exposed.
    window->winId();
    const bench::FirstFrameWatch watch(*window);
    window->show();
    return QApplication::exec();
}
