// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace desktop {

// Has the window ask for the keyboard when it is shown, where the window manager has not given
// it then, until the pupil first presses a key or clicks in it. Some window managers (openbox)
// give a new window the keyboard only if it is on the taskbar or a dialog; a window kept off the
// taskbar would open without it, and a pupil's first key press would go nowhere. A window
// manager that starts with the session frames the window anew and keeps the keyboard itself
// (openbox, mutter, metacity). Call before the window is first shown.
void takeKeyboardAtOpen(QWidget& window);

// Has the window a box is open over take the keyboard back when the box closes, by a key or a
// click. Where the keyboard goes then is the window manager's choice on X11: openbox passes
// over a window off the taskbar, twm and no window manager at all give it to nobody, and the
// pupil's next key would be lost. Call before the box is shown.
void takeKeyboardBackAfter(QWidget& box);

// While a box is open over the window, the keys go to the box, even after a click on the window.
void keepKeyboardOnOpenBox(QWidget& window);

}  // namespace desktop
