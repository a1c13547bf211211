// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screen_reader/announcements.h"

#include <array>
#include <cstddef>

namespace ui {
namespace {

using quiz::Control;

struct Announcement {
    Control trigger;
    // The line read after the trigger's own caption, left to right as it is shown.
    std::array<Control, 3> line;
    std::size_t lineLength;
};

// The question is set after the position, and the status line after the error count, so the
// line beside each is already up to date when it changes.
constexpr std::array<Announcement, 2> kAnnouncements{{
    {Control::Label1, {Control::Label5, Control::Label6, Control::Label8}, 3},
    {Control::Label7, {Control::Label3, Control::Label4}, 2},
}};

bool endsASentence(std::string_view text) {
    return !text.empty() && std::string_view(".?!:").find(text.back()) != std::string_view::npos;
}

}  // namespace

std::string announcementFor(Control changed,
                            const std::function<std::string_view(Control)>& captionOf) {
    for (const Announcement& announcement : kAnnouncements) {
        if (announcement.trigger != changed) {
            continue;
        }
        std::string text(captionOf(changed));
        if (text.empty()) {
            return text;
        }
        std::string line;
        for (std::size_t i = 0; i < announcement.lineLength; ++i) {
            const std::string_view part = captionOf(announcement.line[i]);
            if (!part.empty()) {
                line += line.empty() ? "" : " ";
                line += part;
            }
        }
        if (!line.empty()) {
            // A pause between the two, which the speech makes at a full stop.
            text += endsASentence(text) ? " " : ". ";
            text += line;
        }
        return text;
    }
    return {};
}

}  // namespace ui
