// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

namespace ui {

// The kinds of control the window is made of.
enum class ControlKind { CommandButton, OptionButton, Label, Frame, PictureBox, Image };

// The palette roles a kind of control draws its background and its text in.
constexpr QPalette::ColorRole backColorRole(ControlKind kind) {
    return kind == ControlKind::CommandButton ? QPalette::Button : QPalette::Window;
}
constexpr QPalette::ColorRole foreColorRole(ControlKind kind) {
    return kind == ControlKind::CommandButton ? QPalette::ButtonText : QPalette::WindowText;
}

}  // namespace ui
