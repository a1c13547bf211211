# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The pupil's seat on a Wayland compositor (compositor.py): the keys, clicks and eyes the
compositor gives (each compositor's module says how), and the program's windows of one way,
native or on XWayland, as the compositor shows them."""

import time
from pathlib import Path

from xsession import WAIT_SECONDS, wait_for


class Seat:
    """The pupil's keyboard, mouse and eyes on a desktop, and the program's windows of one way
    (native or xwayland) as the desktop shows them. Input goes through the compositor, as a
    pupil's does, to whichever window it gives the keyboard or puts under the pointer."""

    def __init__(self, desktop, way):
        self.desktop = desktop
        self.way = way

    def key(self, keysym):
        """Presses and releases that key, named as X names its keysym ("Tab", "space")."""
        self.desktop.alive()
        self.desktop.press_key(keysym)

    def click(self, x, y):
        """A left click at that place of the screen, the pointer moved there first."""
        self.desktop.alive()
        self.desktop.click_at(int(x), int(y))

    def pixels(self, x, y, width, height):
        """What the screen shows in that rectangle, as bytes: for comparing only."""
        self.desktop.alive()
        return self.desktop.screen_pixels(int(x), int(y), int(width), int(height))

    def windows(self):
        return [window for window in self.desktop.windows()
                if window.native == (self.way == "native")]

    def window(self, title, pid=None):
        """The shown window of that title (of that process or its descendants, where pid is
        given), or None."""
        for window in self.windows():
            if window.title == title and (pid is None or descends_from(window.pid, pid)):
                return window
        return None

    def settled_window(self, title, pid=None, timeout=WAIT_SECONDS):
        """The window of that title once the desktop has done placing it: the same inner area
        on two looks a tenth of a second apart. (sway moves a window it has just mapped, once it
        has framed it; mutter places a native one only as it is first shown.)"""
        last = [None]

        def settled():
            window = self.window(title, pid)
            if window is not None and last[0] is not None and window.inner == last[0].inner:
                return window
            last[0] = window
            time.sleep(0.1)
            return None

        return wait_for(f"the window '{title}' to settle", settled, timeout=timeout,
                        seen=lambda: f"last seen {last[0]}", alive=(self.desktop.process,))

    def keyboard_owner(self):
        """The title of the window the desktop says has the keyboard, of either way; None
        where it gives the keyboard to no window."""
        focused = [window.title for window in self.desktop.windows() if window.focused]
        return focused[0] if len(focused) == 1 else None if not focused else " | ".join(focused)


def keysym(name):
    """The X keysym of that name ("Tab", "space")."""
    from Xlib import XK
    code = XK.string_to_keysym(name)
    if not code:
        raise ValueError(f"no such keysym: {name}")
    return code


def descends_from(pid, ancestor):
    """Whether process pid is the ancestor or one of its descendants."""
    while pid > 1:
        if pid == ancestor:
            return True
        try:
            pid = int(Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()[1])
        except (OSError, ValueError):
            return False
    return False
