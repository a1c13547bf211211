// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtMessageHandler>

namespace app {

// While it lives, holds back what the toolkit reports as it starts. Should the toolkit find no
// display to open, it would abort with a core dump and a page of advice; instead the program
// prints one line saying that it needs a graphical session and exits with status 1. Once the
// toolkit has started, what was held back is passed on as usual.
class DisplayFailureGuard {
public:
    DisplayFailureGuard();
    ~DisplayFailureGuard();

    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;

private:
    QtMessageHandler previous_;
};

}  // namespace app
