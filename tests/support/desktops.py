# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktops the checks run the program on, as one table: each X11 window manager that
schools run, how it starts on a display of a check's own, and what it needs there."""

import os
import shutil
import signal
import stat
import time
from dataclasses import dataclass, field

from Xlib import X, Xutil

from x11_windows import Display
from xsession import Skip, wait_for

# How long the probe waits for its map request to be carried out before it asks again.
REMAP_SECONDS = 1.0


@dataclass(frozen=True)
class WindowManager:
    name: str
    argv: tuple
    package: str
    # Whether it talks to the session bus at its start (xfwm4 will not start without one).
    needs_session_bus: bool = False
    # Programs of the check's own put first on its PATH, by name: what each does, as a shell
    # script.
    own_programs: dict = field(default_factory=dict)
    # Whether it reserves a strip of the screen for a panel of its own once it is up.
    reserves_panel: bool = False
    # Where its frame's close box is, as drawn by its default theme: the middle of the box,
    # (from the frame's right edge, from its top edge); None where the frame has none.
    close_box_at: tuple | None = None
    # Which of the changes the design rules out it carries out when another program asks for
    # them (window_asks.py: minimise, maximise, full-screen, resize); it refuses the others.
    # The window asks for no minimise or maximise button and for a fixed size, which most
    # window managers keep to.
    honours: frozenset = frozenset()
    # Its own keys for such a change, by the change's name: the keysyms pressed together.
    keys: dict = field(default_factory=dict)
    # How many virtual desktops it keeps at its start (_NET_NUMBER_OF_DESKTOPS); 0 where it
    # names none.
    desktops: int = 4
    # Whether it shows every window on every desktop.
    sticky: bool = False
    # The signal that ends it.
    stop_signal: int = signal.SIGTERM

    def close_box(self, frame, inner):
        """The point of the screen a pupil clicks to close a window with that frame
        (x, y, w, h) around that inner area; None where the frame draws no title bar."""
        if self.close_box_at is None or frame[1] >= inner[1]:
            return None
        from_right, from_top = self.close_box_at
        return (frame[0] + frame[2] - from_right, frame[1] + from_top)


WINDOW_MANAGERS = {wm.name: wm for wm in [
    # Openbox's settings as Debian installs them, whatever the user's. (Given an empty file, it
    # falls back to them too, but first opens a window of its own to say the file is broken,
    # which takes the keyboard.)
    WindowManager("openbox", ("openbox", "--config-file", "/etc/xdg/openbox/rc.xml"), "openbox",
                  close_box_at=(11, 10), honours=frozenset({"minimise", "full-screen"})),
    # icewm refuses minimise and maximise by its keys (Alt+F9, Alt+F10) too.
    WindowManager("icewm", ("icewm",), "icewm", reserves_panel=True, close_box_at=(17, 15),
                  honours=frozenset({"full-screen", "resize"}),
                  keys={"full-screen": ("Alt_L", "F11")}),
    # mutter's workspaces are only on a primary monitor, and Xvfb names none.
    WindowManager("mutter", ("mutter", "--x11", "--replace", "--sm-disable"), "mutter",
                  needs_session_bus=True, close_box_at=(18, 17), sticky=True),
    WindowManager("marco", ("marco", "--replace", "--sm-disable"), "marco",
                  needs_session_bus=True, close_box_at=(14, 12),
                  honours=frozenset({"minimise"})),
    WindowManager("metacity", ("metacity", "--replace", "--sm-disable"), "metacity",
                  needs_session_bus=True, close_box_at=(18, 17),
                  honours=frozenset({"minimise"})),
    WindowManager("xfwm4", ("xfwm4", "--replace", "--compositor=off", "--sm-client-disable"),
                  "xfwm4", needs_session_bus=True, close_box_at=(16, 15),
                  honours=frozenset({"minimise", "full-screen"})),
    # kwin with Plasma's decoration, Breeze (Debian's kwin-style-breeze, which Plasma brings;
    # kwin without it draws no frame at all), as its defaults set it: a title bar and no side
    # borders.
    WindowManager("kwin_x11", ("kwin_x11", "--replace"), "kwin-x11", needs_session_bus=True,
                  close_box_at=(20, 20), honours=frozenset({"minimise", "full-screen"}),
                  desktops=1),
    WindowManager("fvwm", ("fvwm",), "fvwm", close_box_at=(14, 14),
                  honours=frozenset({"minimise"})),
    # Debian's fluxbox sets its style's wallpaper through fbsetbg, which fails under Xvfb and
    # says so in an xmessage window that comes at any moment and takes the keyboard. The
    # check's own fbsetbg sets none. It keeps to no size hints. Given SIGTERM, it hangs in a
    # lock in about half the rows, so it is killed.
    WindowManager("fluxbox", ("fluxbox", "-no-toolbar", "-no-slit"), "fluxbox",
                  own_programs={"fbsetbg": "exit 0"}, close_box_at=(12, 10),
                  honours=frozenset({"minimise", "maximise", "full-screen", "resize"}),
                  stop_signal=signal.SIGKILL),
    # twm's title bar has an iconify and a resize button, and no close box. It knows none of
    # the EWMH: no states, no virtual desktops.
    WindowManager("twm", ("twm",), "twm", honours=frozenset({"minimise", "resize"}),
                  desktops=0),
    WindowManager("jwm", ("jwm",), "jwm", close_box_at=(17, 14),
                  honours=frozenset({"minimise", "full-screen"})),
]}
# No window manager at all: a window is resized by whoever asks, and nothing else happens to it.
NO_WINDOW_MANAGER = WindowManager("none", (), "", honours=frozenset({"resize"}), desktops=0)


def window_manager(name):
    """The table's row for that window manager (NO_WINDOW_MANAGER for "none"); Skip where it
    is not installed."""
    if name == NO_WINDOW_MANAGER.name:
        return NO_WINDOW_MANAGER
    row = WINDOW_MANAGERS[name]
    if shutil.which(row.argv[0]) is None:
        raise Skip(f"{name} is not installed (Debian package {row.package})")
    return row


def start_window_manager(processes, env, row, folder):
    """Starts the window manager on env's display, in a home of the check's own: nothing it
    keeps in the user's lasts to the next run, and nothing of the user's changes this one.
    Returns its process at once, or None for no window manager; wait_until_managing() says when
    it manages the screen."""
    if not row.argv:
        return None
    home = folder / f"{row.name}-home"
    (home / ".config").mkdir(parents=True, exist_ok=True)
    (home / ".local/share").mkdir(parents=True, exist_ok=True)
    wm_env = dict(env, HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"),
                  XDG_DATA_HOME=str(home / ".local/share"))
    if row.own_programs:
        programs = folder / f"{row.name}-bin"
        programs.mkdir(exist_ok=True)
        for name, script in row.own_programs.items():
            path = programs / name
            path.write_text(f"#!/bin/sh\n{script}\n")
            path.chmod(path.stat().st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)
        wm_env["PATH"] = f"{programs}{os.pathsep}{env.get('PATH', os.defpath)}"
    process = processes.start(row.name, list(row.argv), wm_env)
    process.stop_signal = row.stop_signal
    return process


def wait_until_managing(processes, env, row, process):
    """Waits until the window manager frames a window mapped once it is up, which tells that one
    without EWMH (twm) has come up as well as any, and for the strip of its panel where it keeps
    one."""
    if process is None:
        return
    display = Display(env["DISPLAY"])
    connection = display.connection
    try:
        screen = display.screen
        probe = screen.root.create_window(10, 10, 100, 50, 0, screen.root_depth,
                                          event_mask=X.StructureNotifyMask)
        probe.set_wm_name("wm-probe")
        # Placed by the user, as far as the window manager knows: twm places a window that
        # says nothing of its place by the pupil's hand, holding the server grabbed until a
        # click puts it down.
        probe.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.USSize, x=10, y=10, width=100,
                                  height=50)
        probe.map()
        connection.sync()
        asked = [time.monotonic()]

        # A window manager may take the probe's map request while it is starting and leave it
        # unmapped (jwm, once in some fifty starts under load): the probe asks again.
        def framed():
            if display.outermost(probe.id) != probe.id:
                return True
            if (probe.get_attributes().map_state == X.IsUnmapped and
                    time.monotonic() - asked[0] > REMAP_SECONDS):
                probe.map()
                connection.sync()
                asked[0] = time.monotonic()
            return False

        wait_for(f"{row.name} to frame a window", framed, alive=(process,),
                 seen=lambda: f"the probe is {display.window(probe.id).map_state}, not framed; "
                              f"{processes.log_tail(process)}")
        probe.destroy()
        connection.sync()
        if row.reserves_panel:
            def panel_reserved():
                return display.work_area()[3] < display.screen_size()[1]

            wait_for(f"{row.name}'s panel to reserve its strip", panel_reserved,
                     alive=(process,),
                     seen=lambda: f"the work area is {display.work_area()} on a screen of "
                                  f"{display.screen_size()}")
    finally:
        display.close()
