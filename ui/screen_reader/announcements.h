// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "quiz/control.h"

namespace ui {

// What a screen reader is told, unasked, when a control receives a caption: a new question with
// the position line above it, Check's status line with the error count beside it, as a sighted
// pupil sees them appear. Empty where nothing is told. captionOf gives each control's caption as
// it stands.
[[nodiscard]] std::string announcementFor(
    quiz::Control changed, const std::function<std::string_view(quiz::Control)>& captionOf);

}  // namespace ui
