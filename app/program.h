// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "fonts/fonts_in_use.h"

class QWidget;

// What the start-up benchmark sees of the start: the window just before it is first shown, and
// the fonts the toolkit was given.
using StartWatch = std::function<void(QWidget& window, const fonts::FontsInUse& fonts)>;

// All the program does from its start to the end of its event loop: the toolkit started with no
// command line, one copy per desktop session, the window made and shown. beforeShow, if given,
// sees the window just before it is first shown; the start-up benchmark watches it from there.
// Returns the process's exit status.
int runProgram(char* programName, const StartWatch& beforeShow = {});
