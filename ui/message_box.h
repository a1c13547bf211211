// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

namespace ui {

// Shows a message over the window in the program's one form: a question-mark icon, the title,
// the text and one OK button, modal to the window. Returns once it has been dismissed.
void showMessage(QWidget& window, const QString& title, const QString& text);

}  // namespace ui
