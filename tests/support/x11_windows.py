# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""An X display's windows read as data, through python3-xlib, and the two judgements the checks
make of the program's window, written once: whether its frame lies inside an area, and whether
it is as designed. Every reading is taken when it is asked for, and nothing here waits for a
change; nothing here gives a window the keyboard, raises or moves it. Other checks build on
this interface: keep it.

  Display(name, xauthority=None)
                           a connection of its own to the X display, with the cookie of that
                           authority file where one is given (a compositor's XWayland);
                           close() ends it
    .connection, .screen, .root
                           python-xlib's connection, its screen and the root window
    .screen_size()         (width, height) of the screen
    .work_area()           (x, y, w, h) that the window manager leaves to windows on the shown
                           desktop (_NET_WORKAREA); the whole screen where it names none
    .supported(name)       whether the window manager says it supports that atom
                           (_NET_SUPPORTED)
    .managed()             whether a window manager names itself (_NET_SUPPORTING_WM_CHECK)
    .active()              the id of the window manager's active window (_NET_ACTIVE_WINDOW), or
                           None
    .focus()               a Focus: who has the X input focus
    .keyboard()            the id of the window the pupil types into, as the desktop says it:
                           the active window where the window manager keeps one, else the
                           titled window holding the focus; None for none
    .current_desktop()     the virtual desktop shown (_NET_CURRENT_DESKTOP), or None
    .desktops()            how many there are (_NET_NUMBER_OF_DESKTOPS), or None
    .stacking()            the ids of the root's children, bottom to top, as the server
                           stacks them
    .outermost(id)         the id of the window holding that one whose parent is the root: its
                           frame, or itself where it has none
    .above(upper, lower)   whether the first window's frame is stacked over the second's
    .titled(title)         the ids of the shown windows with that title, whoever's, at any
                           depth of the tree
    .program_windows(pid, title=None)
                           the ids of the shown top-level clients (inside frames too) of that
                           process or its descendants, with that title where one is given
    .window(id)            a Window, read now, or None where there is no such window
    .property(id, name)    a property of a window (the root for None), as a list of numbers, a
                           string, or None where it is not set
    .atom_name(atom)       an atom's name
    What another program asks of the window manager, as pagers, taskbars and toolkits ask;
    an ask about a window that has gone is dropped:
    .ask_minimise(id)      iconify it (WM_CHANGE_STATE), as xdotool windowminimize
    .ask_states(id, *names)
                           add up to two _NET_WM_STATE states, as a pager asks (wmctrl -b add)
    .ask_size(id, w, h)    a new size, as xdotool windowsize
    .ask_desktop(number)   show that virtual desktop, as wmctrl -s
    .set_user_time(id, time)
                           set the window's _NET_WM_USER_TIME, as a toolkit does at a key
  Window                   one window read: .id, .title, .pid, .map_state ("IsViewable",
                           "IsUnmapped", "IsUnviewable"), .shown, .inner (x, y, w, h: its inner
                           area on the screen), .border (its own X border), .states
                           (_NET_WM_STATE's names), .extents ((left, right, top, bottom) as the
                           window manager states them, or None), .frame_window (the outermost
                           window holding it below the root: its frame, or itself), .frame_border
                           (that window's X border), .frame_outer (that window's area on the
                           screen, inside its border), .frame (the frame as the pupil sees it,
                           below), .desktop (_NET_WM_DESKTOP, or None), .hints
                           (WM_NORMAL_HINTS as a SizeHints, or None), .types
                           (_NET_WM_WINDOW_TYPE's names), .transient_for (an id, or None),
                           .startup_id (_NET_STARTUP_ID, or None); .moved_to(x, y), the same
                           window as it would be with its inner area there, frame and all;
                           str() describes it for a report
  Focus                    .kind ("none", "pointer-root", "root", "window" or "gone"), .window
                           (the focused window's id), .client (the titled window holding it, or
                           None), .title, .pid, .wm_class; str() describes it
  SizeHints                .position ((x, y) asked for, by the user or the program, or None),
                           .min_size, .max_size ((w, h), or None)
  frame_inside(window, area)
                           whether the window's frame, as the pupil sees it, lies wholly in that
                           (x, y, w, h)
  departures(window, place, area=None)
                           what keeps the window from being as designed, as phrases for a
                           report, none where it is: shown, its inner area at place (x, y, w,
                           h; x and y None where any place will do), in no state the design
                           rules out (hidden, maximised, full screen), off the taskbar, and,
                           with area, its frame inside it
  as_designed(window, place, area=None)
                           whether there are no departures
  Events(display_name, window_id=None, structure=True, substructure=False, properties=True,
         xauthority=None)
                           a watch, on a connection of its own, of a window's events (the
                           root's for None) from the moment it is made: take() returns those
                           come since as Event records (.kind "map", "unmap", "configure",
                           "property", "client-message", "create", "destroy" or "reparent";
                           .window; .size (w, h) of a configure; .atom, the property's or the
                           message's name; .value, the property's value read as it came, or
                           the message's numbers); close() ends it; LookupError where there is
                           no such window
descends_from(pid, ancestor)
                           whether a process is that one or one of its descendants
SKIP_TASKBAR, UNDESIGNED_STATES, ALL_DESKTOPS
                           the state off the taskbar, the states the design rules out, and
                           the desktop of a window shown on all of them
"""

import os
import select
import threading
from dataclasses import dataclass, replace

from Xlib import X, Xatom, Xutil, error
from Xlib import display as xdisplay
from Xlib.protocol import event as xevent

SKIP_TASKBAR = "_NET_WM_STATE_SKIP_TASKBAR"
# The desktop of a window shown on all of them (_NET_WM_DESKTOP).
ALL_DESKTOPS = 0xFFFFFFFF
# The states a window manager or another program can put the window in that the design rules
# out.
UNDESIGNED_STATES = ("_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_MAXIMIZED_VERT",
                     "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_FULLSCREEN")
MAP_STATES = {X.IsUnmapped: "IsUnmapped", X.IsUnviewable: "IsUnviewable",
              X.IsViewable: "IsViewable"}
# How deep below the root a client may lie: in a frame, itself in a window manager's wrappers.
CLIENT_DEPTH = 4
# WM_NORMAL_HINTS' flags for a place asked for, by the user or by the program.
PLACE_FLAGS = Xutil.USPosition | Xutil.PPosition
# How often the events' thread looks whether it is to stop.
POLL_SECONDS = 0.05


@dataclass(frozen=True)
class SizeHints:
    position: tuple | None
    min_size: tuple | None
    max_size: tuple | None


@dataclass(frozen=True)
class Window:
    id: int
    title: str | None
    pid: int | None
    map_state: str
    inner: tuple
    border: int
    states: tuple
    extents: tuple | None
    frame_window: int
    frame_border: int
    frame_outer: tuple
    desktop: int | None
    hints: SizeHints | None
    types: tuple
    transient_for: int | None
    startup_id: str | None

    @property
    def shown(self):
        return self.map_state == "IsViewable"

    @property
    def frame(self):
        """The frame as the pupil sees it: the inner area with the frame extents the window
        manager states (mutter's frame window is larger, by borders that do not show), else the
        frame window; either with the frame window's X border, which no extents count (fluxbox,
        twm)."""
        if self.extents is not None:
            left, right, top, bottom = self.extents
            x, y, w, h = self.inner
            x, y, w, h = x - left, y - top, w + left + right, h + top + bottom
        else:
            x, y, w, h = self.frame_outer
        border = self.frame_border
        return (x - border, y - border, w + 2 * border, h + 2 * border)

    def moved_to(self, x, y):
        dx, dy = x - self.inner[0], y - self.inner[1]
        fx, fy, fw, fh = self.frame_outer
        return replace(self, inner=(x, y, *self.inner[2:]), frame_outer=(fx + dx, fy + dy, fw, fh))

    def __str__(self):
        x, y, w, h = self.inner
        fx, fy, fw, fh = self.frame
        states = " ".join(state.removeprefix("_NET_WM_STATE_") for state in self.states)
        return (f"{self.map_state}, inner {x},{y} {w}x{h}, frame {fx},{fy} {fw}x{fh} "
                f"(extents {self.extents}, X border {self.frame_border}), "
                f"states [{states}]")


@dataclass(frozen=True)
class Focus:
    kind: str
    window: int | None = None
    client: int | None = None
    title: str | None = None
    pid: int | None = None
    # The window's class (WM_CLASS), where it names no process.
    wm_class: str | None = None

    def __str__(self):
        if self.kind == "none":
            return "no window (the focus is None)"
        if self.kind == "pointer-root":
            return "whichever window the pointer is over (PointerRoot)"
        if self.kind == "root":
            return "the root window"
        if self.kind == "gone":
            return f"window {self.window:#x}, gone"
        who = (f", run by {process_name(self.pid)}" if self.pid else
               f", class {self.wm_class}" if self.wm_class else "")
        if self.client is None:
            return f"untitled window {self.window:#x}{who}"
        return f"«{self.title}» ({self.window:#x}{who})"


@dataclass(frozen=True)
class Event:
    kind: str
    window: int
    size: tuple | None = None
    atom: str | None = None
    value: object = None


def frame_inside(window, area):
    """Whether the window's frame, as the pupil sees it, lies wholly in area (x, y, w, h)."""
    x, y, w, h = window.frame
    ax, ay, aw, ah = area
    return x >= ax and y >= ay and x + w <= ax + aw and y + h <= ay + ah


def departures(window, place, area=None):
    """What keeps the window from being as designed, each as a phrase; none where it is."""
    if window is None:
        return ["the window is gone"]
    found = []
    if not window.shown:
        found.append(f"not shown ({window.map_state})")
    x, y, w, h = place
    if window.inner[2:] != (w, h):
        found.append(f"{window.inner[2]}x{window.inner[3]}, not {w}x{h}")
    if x is not None and window.inner[:2] != (x, y):
        found.append(f"at {window.inner[0]},{window.inner[1]}, not {x},{y}")
    undesigned = [state for state in window.states if state in UNDESIGNED_STATES]
    if undesigned:
        found.append("in " + ", ".join(undesigned))
    if SKIP_TASKBAR not in window.states:
        found.append("on the taskbar (no _NET_WM_STATE_SKIP_TASKBAR)")
    if area is not None and not frame_inside(window, area):
        found.append(f"the frame {window.frame} not inside {area}")
    return found


def as_designed(window, place, area=None):
    return not departures(window, place, area)


def descends_from(pid, ancestor):
    while pid > 1:
        if pid == ancestor:
            return True
        try:
            with open(f"/proc/{pid}/stat", encoding="utf-8") as stat:
                pid = int(stat.read().rsplit(")", 1)[1].split()[1])
        except (OSError, ValueError, IndexError):
            return False
    return False


def process_name(pid):
    try:
        with open(f"/proc/{pid}/comm", encoding="utf-8") as comm:
            return comm.read().strip()
    except OSError:
        return f"process {pid}"


def _signed(value):
    return value - (1 << 32) if value >= 1 << 31 else value


# python-xlib finds the authority file only in XAUTHORITY.
_AUTHORITY = threading.Lock()


class Display:
    def __init__(self, name, xauthority=None):
        if xauthority is None:
            self.connection = xdisplay.Display(name)
        else:
            with _AUTHORITY:
                saved = os.environ.get("XAUTHORITY")
                os.environ["XAUTHORITY"] = str(xauthority)
                try:
                    self.connection = xdisplay.Display(name)
                finally:
                    if saved is None:
                        del os.environ["XAUTHORITY"]
                    else:
                        os.environ["XAUTHORITY"] = saved
        self.screen = self.connection.screen()
        self.root = self.screen.root
        self._atoms = {}
        self._names = {}

    def close(self):
        self.connection.close()

    def atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = self.connection.intern_atom(name)
            self._names[self._atoms[name]] = name
        return self._atoms[name]

    def atom_name(self, atom):
        if atom not in self._names:
            self._names[atom] = self.connection.get_atom_name(atom)
        return self._names[atom]

    def _window(self, window_id):
        if window_id is None:
            return self.root
        return self.connection.create_resource_object("window", window_id)

    def property(self, window_id, name):
        """The property's values: numbers for formats 16 and 32, a string for 8; None where
        the window has no such property, or is gone."""
        try:
            reply = self._window(window_id).get_full_property(self.atom(name),
                                                              X.AnyPropertyType)
        except error.XError:
            return None
        if reply is None:
            return None
        if reply.format == 8:
            value = reply.value
            return value.decode("utf-8", "replace") if isinstance(value, bytes) else value
        return list(reply.value)

    # The screen and the window manager.

    def screen_size(self):
        geometry = self.root.get_geometry()
        return (geometry.width, geometry.height)

    def work_area(self):
        area = self.property(None, "_NET_WORKAREA")
        if area and len(area) >= 4:
            desktop = self.current_desktop() or 0
            if len(area) < 4 * (desktop + 1):
                desktop = 0
            return tuple(_signed(v) for v in area[4 * desktop:4 * desktop + 4])
        return (0, 0, *self.screen_size())

    def supported(self, name):
        atoms = self.property(None, "_NET_SUPPORTED") or []
        return self.atom(name) in atoms

    def managed(self):
        check = self.property(None, "_NET_SUPPORTING_WM_CHECK")
        return bool(check) and check[0] != 0

    def active(self):
        active = self.property(None, "_NET_ACTIVE_WINDOW")
        return active[0] if active and active[0] != 0 else None

    def focus(self):
        focus = self.connection.get_input_focus().focus
        if focus == X.NONE:
            return Focus("none")
        if focus == X.PointerRoot:
            return Focus("pointer-root")
        if focus.id == self.root.id:
            return Focus("root", focus.id)
        try:
            titled = focus
            while titled.id != self.root.id and self._title(titled) is None:
                titled = titled.query_tree().parent
            if titled.id == self.root.id:
                return Focus("window", focus.id, pid=self._pid(focus),
                             wm_class=self._class(focus))
            return Focus("window", focus.id, titled.id, self._title(titled), self._pid(titled),
                         self._class(titled))
        except error.XError:
            return Focus("gone", focus.id)

    def keyboard(self):
        if self.supported("_NET_ACTIVE_WINDOW"):
            return self.active()
        return self.focus().client

    def current_desktop(self):
        value = self.property(None, "_NET_CURRENT_DESKTOP")
        return value[0] if value else None

    def desktops(self):
        value = self.property(None, "_NET_NUMBER_OF_DESKTOPS")
        return value[0] if value else None

    # The tree.

    def stacking(self):
        return [child.id for child in self.root.query_tree().children]

    def outermost(self, window_id):
        """The window holding that one whose parent is the root: its frame, or itself."""
        window = self._window(window_id)
        while True:
            parent = window.query_tree().parent
            if parent.id == self.root.id or parent.id == 0:
                return window.id
            window = parent

    def above(self, upper, lower):
        try:
            order = self.stacking()
            return order.index(self.outermost(upper)) > order.index(self.outermost(lower))
        except (error.XError, ValueError):
            return False

    def _shown_children(self, window):
        try:
            children = window.query_tree().children
        except error.XError:
            return []
        shown = []
        for child in children:
            try:
                if child.get_attributes().map_state == X.IsViewable:
                    shown.append(child)
            except error.XError:
                continue
        return shown

    def titled(self, title):
        found = []
        pending = [(self.root, 0)]
        while pending:
            window, depth = pending.pop()
            for child in self._shown_children(window):
                if self._title(child) == title:
                    found.append(child.id)
                if depth < CLIENT_DEPTH:
                    pending.append((child, depth + 1))
        return found

    def program_windows(self, pid, title=None):
        found = []
        pending = [(self.root, 0)]
        while pending:
            window, depth = pending.pop()
            for child in self._shown_children(window):
                own = self._pid(child)
                if own is not None and descends_from(own, pid):
                    if title is None or self._title(child) == title:
                        found.append(child.id)
                elif depth < CLIENT_DEPTH:
                    pending.append((child, depth + 1))
        return found

    def _title(self, window):
        try:
            name = window.get_full_property(self.atom("_NET_WM_NAME"), self.atom("UTF8_STRING"))
            if name is not None:
                return name.value.decode("utf-8", "replace") or None
            name = window.get_wm_name()
        except error.XError:
            return None
        if isinstance(name, bytes):
            name = name.decode("latin-1")
        return name or None

    @staticmethod
    def _class(window):
        try:
            wm_class = window.get_wm_class()
        except error.XError:
            return None
        return wm_class[1] if wm_class else None

    def _pid(self, window):
        try:
            pid = window.get_full_property(self.atom("_NET_WM_PID"), X.AnyPropertyType)
        except error.XError:
            return None
        return int(pid.value[0]) if pid is not None and len(pid.value) else None

    # One window.

    def window(self, window_id):
        try:
            return self._read(self._window(window_id))
        except error.XError:
            return None

    def _read(self, window):
        geometry = window.get_geometry()
        place = self.root.translate_coords(window, 0, 0)
        frame = self._window(self.outermost(window.id))
        frame_geometry = frame.get_geometry()
        frame_place = self.root.translate_coords(frame, 0, 0)
        extents = self.property(window.id, "_NET_FRAME_EXTENTS")
        desktop = self.property(window.id, "_NET_WM_DESKTOP")
        transient = self.property(window.id, "WM_TRANSIENT_FOR")
        startup = self.property(window.id, "_NET_STARTUP_ID")
        return Window(
            id=window.id, title=self._title(window), pid=self._pid(window),
            map_state=MAP_STATES[window.get_attributes().map_state],
            inner=(place.x, place.y, geometry.width, geometry.height),
            border=geometry.border_width,
            states=tuple(self.atom_name(a) for a in self.property(window.id, "_NET_WM_STATE")
                         or ()),
            extents=tuple(extents) if extents and len(extents) == 4 else None,
            frame_window=frame.id, frame_border=frame_geometry.border_width,
            frame_outer=(frame_place.x, frame_place.y, frame_geometry.width,
                         frame_geometry.height),
            desktop=desktop[0] if desktop else None,
            hints=self._size_hints(window.id),
            types=tuple(self.atom_name(a) for a in self.property(window.id,
                                                                 "_NET_WM_WINDOW_TYPE") or ()),
            transient_for=transient[0] if transient else None,
            startup_id=startup if isinstance(startup, str) else None)

    def _size_hints(self, window_id):
        """WM_NORMAL_HINTS, read whole: python-xlib's own reading leaves out the place."""
        values = self.property(window_id, "WM_NORMAL_HINTS")
        if not values or len(values) < 9:
            return None
        flags = values[0]
        return SizeHints(
            position=(_signed(values[1]), _signed(values[2])) if flags & PLACE_FLAGS else None,
            min_size=(values[5], values[6]) if flags & Xutil.PMinSize else None,
            max_size=(values[7], values[8]) if flags & Xutil.PMaxSize else None)

    # Asking the window manager, as another program does.

    def ask_minimise(self, window_id):
        self._to_root(window_id, "WM_CHANGE_STATE", [Xutil.IconicState])

    def ask_states(self, window_id, *names):
        atoms = [self.atom(name) for name in names[:2]]
        self._to_root(window_id, "_NET_WM_STATE", [1, *(atoms + [0])[:2], 2])

    def ask_size(self, window_id, width, height):
        self._window(window_id).configure(width=width, height=height, onerror=self._dropped)
        self.connection.sync()

    def ask_desktop(self, number):
        self._to_root(None, "_NET_CURRENT_DESKTOP", [number, X.CurrentTime])

    def set_user_time(self, window_id, time):
        self._window(window_id).change_property(self.atom("_NET_WM_USER_TIME"), Xatom.CARDINAL,
                                                32, [time], onerror=self._dropped)
        self.connection.sync()

    def _to_root(self, window_id, message_type, data):
        message = xevent.ClientMessage(window=self._window(window_id),
                                       client_type=self.atom(message_type),
                                       data=(32, (list(data) + [0] * 5)[:5]))
        self.root.send_event(message, event_mask=X.SubstructureRedirectMask |
                             X.SubstructureNotifyMask, onerror=self._dropped)
        self.connection.sync()

    @staticmethod
    def _dropped(*_):
        """An ask about a window that has gone: nothing to ask."""


class Events:
    """The events of one window (the root's for None) from the moment the watch is made, on a
    connection of its own, heard by a thread of its own: a property is read as its notice comes,
    before a window that undoes a change at once has undone it."""

    def __init__(self, display_name, window_id=None, structure=True, substructure=False,
                 properties=True, xauthority=None):
        self.display = Display(display_name, xauthority)
        self.window = self.display._window(window_id)
        mask = ((X.StructureNotifyMask if structure else 0) |
                (X.SubstructureNotifyMask if substructure else 0) |
                (X.PropertyChangeMask if properties else 0))
        gone = error.CatchError(error.BadWindow)
        self.window.change_attributes(event_mask=mask, onerror=gone)
        # The selection is in place once the server has answered a request made after it.
        self.display.connection.sync()
        if gone.get_error():
            self.display.close()
            raise LookupError(f"no window {window_id:#x} to watch")
        self._heard = []
        self._lock = threading.Lock()
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._listen, daemon=True)
        self._thread.start()

    def close(self):
        self._stop.set()
        self._thread.join()
        self.display.close()

    def take(self):
        """The events heard since the last take, in order."""
        with self._lock:
            taken, self._heard = self._heard, []
        return taken

    def _listen(self):
        connection = self.display.connection
        while not self._stop.is_set():
            select.select([connection.fileno()], [], [], POLL_SECONDS)
            try:
                while connection.pending_events():
                    record = self._record(connection.next_event())
                    if record is not None:
                        with self._lock:
                            self._heard.append(record)
            except (error.ConnectionClosedError, OSError):
                return

    def _record(self, event):
        kinds = {X.MapNotify: "map", X.UnmapNotify: "unmap", X.CreateNotify: "create",
                 X.DestroyNotify: "destroy", X.ReparentNotify: "reparent"}
        if event.type in kinds:
            return Event(kinds[event.type], event.window.id)
        if event.type == X.ConfigureNotify:
            return Event("configure", event.window.id, size=(event.width, event.height))
        if event.type == X.PropertyNotify:
            name = self.display.atom_name(event.atom)
            value = (self.display.property(event.window.id, name)
                     if event.state == X.PropertyNewValue else None)
            if name == "_NET_WM_STATE" and value is not None:
                value = tuple(self.display.atom_name(atom) for atom in value)
            return Event("property", event.window.id, atom=name, value=value)
        if event.type == X.ClientMessage:
            return Event("client-message", event.window.id,
                         atom=self.display.atom_name(event.client_type),
                         value=tuple(event.data[1]))
        return None
