// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktop_window.h"

#include "desktop/window/box_in_front.h"
#include "desktop/window/window_keeper.h"
#include "desktop/window/window_keyboard.h"
#include "desktop/window/window_system.h"

namespace desktop {

// Equips a window for its role, to be called once before it is first shown, as the helpers act on
// its later events.
void liveOnDesktop(QWidget& window, WindowRole role) {
    switch (role) {
        case WindowRole::Designed:
            window_system::keepOffTaskbar(window);
            takeKeyboardAtOpen(window);
            keepKeyboardOnOpenBox(window);
            // Reads the window's current position as its designed place, so the window must be
            // placed beforehand; the window, its QObject parent, deletes it.
            new WindowKeeper(window, WindowKeeper::Placement::Designed);
            break;
        case WindowRole::Message:
            // Here the keeper undoes only states and sizes, never fitting the box to the screen.
            new WindowKeeper(window, WindowKeeper::Placement::LeftToToolkit);
            takeKeyboardBackAfter(window);
            keepInFrontWhileOpen(window);
            break;
    }
}

}  // namespace desktop
