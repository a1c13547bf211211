# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The pupil's seat at an X display: keys and clicks through XTEST, as a keyboard and a mouse
give them, and what the pupil sees read back from the server: the screen's pixels, the program's
windows and their places, the frame a window manager states, and who has the keyboard. It never
gives any window the keyboard, raises or moves one: it only reads and types. The windows are
read through x11_windows. The same seat serves a compositor's XWayland display."""

from dataclasses import dataclass

from Xlib import X, XK, error
from Xlib.ext import xtest

from x11_windows import Display


@dataclass(frozen=True)
class Shown:
    """One of the program's top-level windows as shown: its title, its inner area on the screen
    (x, y, w, h), and where the pupil clicks to close it from its frame, or None where the frame
    has no close box."""
    title: str
    inner: tuple
    close_box: tuple | None
    id: int = 0


@dataclass(frozen=True)
class Owner:
    """Who has the keyboard: the title of the top-level window that has it (None for no window,
    the root, or an untitled window of a window manager's), and a description for a report."""
    title: str | None
    description: str


class X11Seat:
    """The seat at one X display. program is the process whose windows window() finds (its
    descendants' too); close_box(frame, inner) gives where a frame's close box is, from the
    desktop's table, for a frame (x, y, w, h) around that inner area, or None where there is
    none."""

    # What pixels() reads is a window's own picture where one holds the place: the X server
    # hands a click to the window mapped there, drawn or not.
    composed = False

    def __init__(self, display_name, close_box=None):
        self.windows = Display(display_name)
        self.connection = self.windows.connection
        self.root = self.windows.root
        self.program = None
        # The program's windows last found, by title.
        self.shown = {}
        self.close_box_of = close_box or (lambda frame, inner: None)

    def close(self):
        self.windows.close()

    # The pupil's hands.

    def key(self, keysym):
        """Presses and releases the key of that X keysym name ("space", "Return", "Tab")."""
        code = self._keycode(keysym)
        xtest.fake_input(self.connection, X.KeyPress, code)
        xtest.fake_input(self.connection, X.KeyRelease, code)
        self.connection.sync()

    def keys_together(self, *keysyms):
        """Presses those keys in order, holding each, and releases them in the reverse order,
        as a pupil presses Alt+F11."""
        codes = [self._keycode(keysym) for keysym in keysyms]
        for code in codes:
            xtest.fake_input(self.connection, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(self.connection, X.KeyRelease, code)
        self.connection.sync()

    def click(self, x, y):
        """Moves the pointer to that point of the screen and clicks its left button there."""
        xtest.fake_input(self.connection, X.MotionNotify, x=x, y=y)
        self.connection.sync()
        xtest.fake_input(self.connection, X.ButtonPress, 1)
        xtest.fake_input(self.connection, X.ButtonRelease, 1)
        self.connection.sync()

    def _keycode(self, name):
        keysym = XK.string_to_keysym(name)
        code = self.connection.keysym_to_keycode(keysym)
        if not keysym or not code:
            raise ValueError(f"no key for the keysym {name!r} on this display")
        return code

    # What the pupil sees.

    def pixels(self, x, y, w, h):
        """What the screen shows in that rectangle, as raw pixels: read from the program's
        window last found that holds it, which is its own picture where a compositing window
        manager shows it (mutter's, under Xvfb, can leave the screen behind it for seconds),
        and from the screen's elsewhere."""
        for shown in self.shown.values():
            left, top, width, height = shown.inner
            if left <= x and top <= y and x + w <= left + width and y + h <= top + height:
                window = self.connection.create_resource_object("window", shown.id)
                try:
                    return window.get_image(x - left, y - top, w, h, X.ZPixmap,
                                            0xFFFFFFFF).data
                except error.XError:
                    break
        return self.root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data

    def window(self, title):
        """The program's shown top-level window of that title, or None."""
        self.shown.pop(title, None)
        if self.program is None:
            return None
        for window_id in self.windows.program_windows(self.program.pid, title):
            window = self.windows.window(window_id)
            if window is None:
                continue
            self.shown[title] = Shown(title, window.inner,
                                      self.close_box_of(window.frame, window.inner), window.id)
            return self.shown[title]
        return None

    def keyboard_owner(self):
        """Who has the X input focus: the titled top-level window holding the focused window,
        named with the program that runs it, or what else the focus is."""
        focus = self.windows.focus()
        return Owner(focus.title, str(focus))

    def framed(self, window_id):
        """Whether a window manager has put that window in a frame of its own."""
        try:
            return self.windows.outermost(window_id) != window_id
        except error.XError:
            return False
