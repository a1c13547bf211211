// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints, as shell assignments, where the window and each of its controls stand in pixels, from
// the design table the program is built from: the desktop checks click and look at these places.
#include <cstddef>
#include <cstdio>
#include <string>

#include "quiz/answer_layout.h"
#include "ui/form1_design.h"
#include "ui/to_qt.h"

namespace {

// A control's place in the window's inner area, in pixels; the answers at their top slot.
struct PixelRect {
    int X, Y, Width, Height;
};

PixelRect PlaceInWindow(const ui::ControlDesign& design) {
    PixelRect rect{ui::toPixels(design.left), ui::toPixels(design.top), ui::toPixels(design.width),
                   ui::toPixels(design.height)};
    if (design.container == ui::Container::InFrame1) {
        const ui::ControlDesign& frame = ui::designOf(quiz::Control::Frame1);
        rect.X += ui::toPixels(frame.left);
        rect.Y = ui::toPixels(frame.top) + ui::toPixels(quiz::SlotTops.front());
        // The frame clips the answers at its right edge.
        rect.Width = ui::toPixels(frame.left + frame.width) - rect.X;
    }
    return rect;
}

}  // namespace

int main() {
    std::printf(
        "# Copyright (C) 2026 The Vedoznay authors\n"
        "# SPDX-License-Identifier: GPL-3.0-or-later\n"
        "# The window and its controls in pixels, from the design table: made by\n"
        "# print-design-places, checked by the test design_places_current.\n"
        "# shellcheck shell=bash disable=SC2034\n");
    std::printf("window_place=\"%d %d\"\n", ui::toPixels(ui::kFormPlace.Left),
                ui::toPixels(ui::kFormPlace.Top));
    std::printf("window_size=\"%d %d\"\n", ui::toPixels(ui::kFormWidth),
                ui::toPixels(ui::kFormHeight));
    for (const ui::ControlDesign& design : ui::kForm1Design) {
        const PixelRect rect = PlaceInWindow(design);
        std::printf("place_%s=\"%d %d %d %d\"\n", std::string(quiz::NameOf(design.control)).c_str(),
                    rect.X, rect.Y, rect.Width, rect.Height);
    }
    // Where the answer shown at the top lies, whatever the layout.
    const PixelRect top = PlaceInWindow(ui::designOf(quiz::Control::Option1));
    std::printf("place_top_answer=\"%d %d %d %d\"\n", top.X, top.Y, top.Width, top.Height);
    // The four slots an answer may be shown in, from the top: each from the left of the
    // answers moved there, as wide as the frame lets them show.
    const ui::ControlDesign& frame = ui::designOf(quiz::Control::Frame1);
    const int left = ui::toPixels(frame.left) + ui::toPixels(quiz::MovedOptionLeft);
    for (std::size_t slot = 0; slot < quiz::SlotTops.size(); ++slot) {
        std::printf("place_answer_slot_%zu=\"%d %d %d %d\"\n", slot + 1, left,
                    ui::toPixels(frame.top) + ui::toPixels(quiz::SlotTops[slot]),
                    ui::toPixels(frame.left + frame.width) - left, top.Height);
    }
}
