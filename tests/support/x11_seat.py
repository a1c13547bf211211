# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The pupil's seat at an X display: keys and clicks through XTEST, as a keyboard and a mouse
give them, and what the pupil sees read back from the server: the screen's pixels, the program's
windows and their places, the frame a window manager states, and who has the keyboard. It never
gives any window the keyboard, raises or moves one: it only reads and types. The same seat serves
a compositor's XWayland display."""

from dataclasses import dataclass

from Xlib import X, XK, error
from Xlib import display as xdisplay
from Xlib.ext import xtest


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

    def __init__(self, display_name, close_box=None):
        self.connection = xdisplay.Display(display_name)
        self.root = self.connection.screen().root
        self.program = None
        # The program's windows last found, by title.
        self.shown = {}
        self.close_box_of = close_box or (lambda frame, inner: None)
        atom = self.connection.intern_atom
        self.atoms = {name: atom(name) for name in (
            "_NET_WM_NAME", "_NET_WM_PID", "UTF8_STRING", "_NET_FRAME_EXTENTS")}

    def close(self):
        self.connection.close()

    # The pupil's hands.

    def key(self, keysym):
        """Presses and releases the key of that X keysym name ("space", "Return", "Tab")."""
        code = self._keycode(keysym)
        xtest.fake_input(self.connection, X.KeyPress, code)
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
        for window in self._program_windows():
            if self._title(window) == title:
                try:
                    self.shown[title] = self._shown(window, title)
                except error.XError:
                    return None
                return self.shown[title]
        return None

    def keyboard_owner(self):
        """Who has the X input focus: the titled top-level window holding the focused window,
        named with the program that runs it, or what else the focus is."""
        focus = self.connection.get_input_focus().focus
        if focus == X.NONE:
            return Owner(None, "no window (the focus is None)")
        if focus == X.PointerRoot:
            return Owner(None, "whichever window the pointer is over (PointerRoot)")
        if focus.id == self.root.id:
            return Owner(None, "the root window")
        try:
            titled = focus
            while titled.id != self.root.id and self._title(titled) is None:
                titled = titled.query_tree().parent
            title = self._title(titled) if titled.id != self.root.id else None
            who = self._owner_name(titled if title is not None else focus)
        except error.XError:
            return Owner(None, f"window {focus.id:#x}, gone")
        if title is None:
            return Owner(None, f"untitled window {focus.id:#x}{who}")
        return Owner(title, f"«{title}» ({focus.id:#x}{who})")

    # The server's tree, read.

    def _program_windows(self):
        """The viewable windows, down to the clients inside frames, of the program's
        processes."""
        if self.program is None:
            return
        pending = [(self.root, 0)]
        while pending:
            window, depth = pending.pop()
            try:
                children = window.query_tree().children
            except error.XError:
                continue
            for child in children:
                try:
                    if child.get_attributes().map_state != X.IsViewable:
                        continue
                    pid = child.get_full_property(self.atoms["_NET_WM_PID"], X.AnyPropertyType)
                except error.XError:
                    continue
                if pid is not None and self._descends_from_program(int(pid.value[0])):
                    yield child
                elif depth < 3:
                    pending.append((child, depth + 1))

    def _descends_from_program(self, pid):
        while pid > 1:
            if pid == self.program.pid:
                return True
            try:
                with open(f"/proc/{pid}/stat", encoding="utf-8") as stat:
                    pid = int(stat.read().rsplit(")", 1)[1].split()[1])
            except (OSError, ValueError):
                return False
        return False

    def _title(self, window):
        try:
            name = window.get_full_property(self.atoms["_NET_WM_NAME"], self.atoms["UTF8_STRING"])
            if name is not None:
                return name.value.decode("utf-8", "replace")
            name = window.get_wm_name()
        except error.XError:
            return None
        if isinstance(name, bytes):
            name = name.decode("latin-1")
        return name or None

    def _owner_name(self, window):
        """", run by NAME" from the window's process, where it says which."""
        try:
            pid = window.get_full_property(self.atoms["_NET_WM_PID"], X.AnyPropertyType)
            wm_class = window.get_wm_class()
        except error.XError:
            return ""
        if pid is not None:
            try:
                with open(f"/proc/{int(pid.value[0])}/comm", encoding="utf-8") as comm:
                    return f", run by {comm.read().strip()}"
            except OSError:
                pass
        return f", class {wm_class[1]}" if wm_class else ""

    def _shown(self, window, title):
        geometry = window.get_geometry()
        place = self.root.translate_coords(window, 0, 0)
        inner = (place.x, place.y, geometry.width, geometry.height)
        return Shown(title, inner, self.close_box_of(self._frame(window, inner), inner), window.id)

    def framed(self, window_id):
        """Whether a window manager has put that window in a frame of its own."""
        window = self.connection.create_resource_object("window", window_id)
        try:
            return window.query_tree().parent.id != self.root.id
        except error.XError:
            return False

    def _frame(self, window, inner):
        """The frame around a window as the pupil sees it: its inner area with the frame extents
        the window manager states, else the window manager's outermost window holding it;
        either with that window's X border, which no extents count."""
        outer = window
        while True:
            parent = outer.query_tree().parent
            if parent.id == self.root.id:
                break
            outer = parent
        border = outer.get_geometry().border_width
        extents = window.get_full_property(self.atoms["_NET_FRAME_EXTENTS"], X.AnyPropertyType)
        if extents is not None and len(extents.value) == 4:
            left, right, top, bottom = extents.value
            x, y, w, h = inner
            x, y, w, h = x - left, y - top, w + left + right, h + top + bottom
        else:
            geometry = outer.get_geometry()
            place = self.root.translate_coords(outer, 0, 0)
            x, y, w, h = place.x, place.y, geometry.width, geometry.height
        return (x - border, y - border, w + 2 * border, h + 2 * border)
