// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

#include "ui/form1_design.h"

namespace ui {

// The palette roles a kind of control draws its background and its text in.
constexpr QPalette::ColorRole backColorRole(ControlKind kind) {
    return kind == ControlKind::CommandButton ? QPalette::Button : QPalette::Window;
}
constexpr QPalette::ColorRole foreColorRole(ControlKind kind) {
    return kind == ControlKind::CommandButton ? QPalette::ButtonText : QPalette::WindowText;
}

}  // namespace ui
