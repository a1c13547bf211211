// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ui {

// Every character the window can show in the design font: its captions, the questions and
// their answers, the test's messages on it, the numbers.
[[nodiscard]] QString windowTexts();

// Every character a message box can show or measure in the desktop's font: the title, the
// messages, the OK button in the words the toolkit gives it.
[[nodiscard]] QString messageTexts();

}  // namespace ui
