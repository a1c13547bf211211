# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktops the checks run the program on, as one table: each X11 window manager and each
Wayland compositor that schools run, how it starts on a display of a check's own, its quirks
there, which of the window's requests and of other programs' asks it honours, and what its
launcher passes a program.

An X11 window manager is started here (start_window_manager, wait_until_managing); a compositor
by its module of tests/support, named in its row (compositors.start_compositor)."""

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

# What a desktop may honour. Of the window's own requests: its place (the inner area where
# the program puts it), its taskbar state (off the taskbar, kept through a minimise), and its
# startup id (the desktop knows a launch by the window's _NET_STARTUP_ID and brings the window
# forward for it).
PLACE, TASKBAR_STATE, STARTUP_ID = "place", "taskbar-state", "startup-id"
# Of the changes the design rules out, which another program asks of it for the window (as a
# pager or a taskbar asks; window_asks.py): the window asks for no minimise or maximise button
# and for a fixed size, which most window managers keep to by refusing them.
MINIMISE, MAXIMISE, FULL_SCREEN, RESIZE = "minimise", "maximise", "full-screen", "resize"
# What a window manager on X11 honours unless its row says otherwise.
WINDOW_REQUESTS = frozenset({PLACE, TASKBAR_STATE})


@dataclass(frozen=True)
class Desktop:
    """One row: a window manager ("x11", on an X display of the check's own) or a compositor
    ("wayland", headless, with its XWayland)."""
    name: str
    kind: str
    package: str
    # How it starts: its command and what its environment adds; a compositor's module adds
    # its sockets' and settings' options.
    argv: tuple
    env: dict = field(default_factory=dict)
    # Whether it talks to the session bus at its start (xfwm4 will not start without one;
    # mutter and kwin keep their remote input and screen there).
    needs_session_bus: bool = False
    # Programs of the check's own put first on its PATH, by name: what each does, as a shell
    # script.
    own_programs: dict = field(default_factory=dict)
    # The user it runs as when the check runs as root, where it refuses root.
    unprivileged_user: str | None = None
    # Whether it is run from a copy of its program where the file itself will not run: a file
    # capability the check's bounding set lacks (as in a container) makes the kernel refuse the
    # file, and a copy carries none.
    copied_where_refused: bool = False
    # Whether it reserves a strip of the screen for a panel of its own once it is up.
    reserves_panel: bool = False
    # Where its frame's close box is, as drawn by its default theme: the middle of the box,
    # (from the frame's right edge, from its top edge); None where the frame has none.
    close_box_at: tuple | None = None
    # Which of the window's requests and of others' asks it honours (a compositor: on its
    # XWayland); it refuses the asks not named.
    honours: frozenset = WINDOW_REQUESTS
    # Its own keys for a change asked of it, by the change's name: the keysyms pressed
    # together.
    keys: dict = field(default_factory=dict)
    # How many virtual desktops it keeps at its start (_NET_NUMBER_OF_DESKTOPS); 0 where it
    # names none.
    desktops: int = 4
    # Whether it shows every window on every desktop.
    sticky: bool = False
    # The signal that ends it.
    stop_signal: int = signal.SIGTERM
    # The variables in which its launcher passes a launch's id to a program it starts.
    # DESKTOP_STARTUP_ID reaches only a program that may open an X11 window (on Wayland, the
    # activation token under that name, as GLib's launchers give it).
    launcher_passes: tuple = ("DESKTOP_STARTUP_ID",)
    # The module of tests/support that starts a compositor and drives its seat.
    module: str | None = None
    # sway's rule for a window that asks for the keyboard (focus_on_window_activation).
    activation_rule: str | None = None

    def launch_env(self, token, x11=True):
        """What the desktop's launcher adds to a program's environment when the pupil starts
        it there with that launch's id (x11: the program may open an X11 window)."""
        return {name: token for name in self.launcher_passes
                if x11 or name != "DESKTOP_STARTUP_ID"}

    def close_box(self, frame, inner):
        """The point of the screen a pupil clicks to close a window with that frame
        (x, y, w, h) around that inner area; None where the frame draws no title bar."""
        if self.close_box_at is None or frame[1] >= inner[1]:
            return None
        from_right, from_top = self.close_box_at
        return (frame[0] + frame[2] - from_right, frame[1] + from_top)


def _window_manager(name, argv, package, carries_out=(), **quirks):
    """A window manager's row: it honours the window's requests, and carries out the changes
    named."""
    return Desktop(name, "x11", package, argv, honours=WINDOW_REQUESTS | set(carries_out),
                   **quirks)


def _compositor(name, argv, package, module, requests=WINDOW_REQUESTS, carries_out=(),
                **quirks):
    """A compositor's row: on its XWayland it honours those of the window's requests, and
    carries out the changes named."""
    return Desktop(name, "wayland", package, argv, module=module,
                   honours=frozenset(requests) | set(carries_out), **quirks)


DESKTOPS = [
    # Openbox's settings as Debian installs them, whatever the user's. (Given an empty file, it
    # falls back to them too, but first opens a window of its own to say the file is broken,
    # which takes the keyboard.)
    _window_manager("openbox", ("openbox", "--config-file", "/etc/xdg/openbox/rc.xml"),
                    "openbox", close_box_at=(11, 10), carries_out={MINIMISE, FULL_SCREEN}),
    # icewm refuses minimise and maximise by its keys (Alt+F9, Alt+F10) too.
    _window_manager("icewm", ("icewm",), "icewm", reserves_panel=True, close_box_at=(17, 15),
                    carries_out={FULL_SCREEN, RESIZE}, keys={FULL_SCREEN: ("Alt_L", "F11")}),
    # mutter's workspaces are only on a primary monitor, and Xvfb names none.
    _window_manager("mutter", ("mutter", "--x11", "--replace", "--sm-disable"), "mutter",
                    needs_session_bus=True, close_box_at=(18, 17), sticky=True),
    _window_manager("marco", ("marco", "--replace", "--sm-disable"), "marco",
                    needs_session_bus=True, close_box_at=(14, 12), carries_out={MINIMISE}),
    _window_manager("metacity", ("metacity", "--replace", "--sm-disable"), "metacity",
                    needs_session_bus=True, close_box_at=(18, 17), carries_out={MINIMISE}),
    _window_manager("xfwm4", ("xfwm4", "--replace", "--compositor=off", "--sm-client-disable"),
                    "xfwm4", needs_session_bus=True, close_box_at=(16, 15),
                    carries_out={MINIMISE, FULL_SCREEN}),
    # kwin with Plasma's decoration, Breeze (Debian's kwin-style-breeze, which Plasma brings;
    # kwin without it draws no frame at all), as its defaults set it: a title bar and no side
    # borders.
    _window_manager("kwin_x11", ("kwin_x11", "--replace"), "kwin-x11", needs_session_bus=True,
                    close_box_at=(20, 20), carries_out={MINIMISE, FULL_SCREEN}, desktops=1),
    _window_manager("fvwm", ("fvwm",), "fvwm", close_box_at=(14, 14), carries_out={MINIMISE}),
    # Debian's fluxbox sets its style's wallpaper through fbsetbg, which fails under Xvfb and
    # says so in an xmessage window that comes at any moment and takes the keyboard. The
    # check's own fbsetbg sets none. It keeps to no size hints. Given SIGTERM, it hangs in a
    # lock in about half the rows, so it is killed.
    _window_manager("fluxbox", ("fluxbox", "-no-toolbar", "-no-slit"), "fluxbox",
                    own_programs={"fbsetbg": "exit 0"}, close_box_at=(12, 10),
                    carries_out={MINIMISE, MAXIMISE, FULL_SCREEN, RESIZE},
                    stop_signal=signal.SIGKILL),
    # twm's title bar has an iconify and a resize button, and no close box. It knows none of
    # the EWMH: no states, no virtual desktops.
    _window_manager("twm", ("twm",), "twm", carries_out={MINIMISE, RESIZE}, desktops=0),
    _window_manager("jwm", ("jwm",), "jwm", close_box_at=(17, 14),
                    carries_out={MINIMISE, FULL_SCREEN}),

    # sway refuses to run as root; it tiles, has no taskbar, and keeps an X11 window's states
    # only as far as it knows them. Its launchers (GLib's) pass the token under both names.
    # sway 1.7's own rule (urgent) only marks a window that asks to be activated, with a
    # launcher's token or not; a desktop set up to honour the pupil's launches gives it the
    # focus. The row sway_own_rule keeps sway's own, as Debian's sway does.
    *(_compositor(name, ("sway",), "sway", "compositor_sway",
                  env={"WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1",
                       "WLR_RENDERER": "pixman"},
                  unprivileged_user="nobody", requests=(),
                  launcher_passes=("XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"),
                  activation_rule=rule)
      for name, rule in (("sway", "focus"), ("sway_own_rule", "urgent"))),
    # GNOME's mutter knows a launch by the window's startup id, and refuses to minimise the
    # window, as on X11. Its log says why it gives a
    # window the keyboard or refuses to (MUTTER_DEBUG=focus).
    _compositor("mutter", ("mutter", "--wayland", "--headless", "--virtual-monitor",
                           "1024x768"), "mutter", "compositor_mutter",
                env={"GSETTINGS_BACKEND": "memory", "MUTTER_DEBUG": "focus"},
                needs_session_bus=True, requests={PLACE, TASKBAR_STATE, STARTUP_ID},
                launcher_passes=("XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID")),
    # Debian gives kwin_wayland a file capability (cap_sys_resource), which kwin does without.
    # Plasma lets only its own programs, named in their menu entries, use its fake input and
    # take screenshots; the check's seat is let in too, as a remote desktop would be. Plasma's
    # launchers give every program, X11 ones too, the token alone.
    _compositor("kwin_wayland", ("kwin_wayland", "--virtual", "--xwayland", "--width", "1024",
                                 "--height", "768", "--no-lockscreen", "--no-global-shortcuts",
                                 "--no-kactivities"), "kwin-wayland", "compositor_kwin",
                env={"KWIN_WAYLAND_NO_PERMISSION_CHECKS": "1",
                     "KWIN_SCREENSHOT_NO_PERMISSION_CHECKS": "1"},
                needs_session_bus=True, copied_where_refused=True, carries_out={MINIMISE},
                launcher_passes=("XDG_ACTIVATION_TOKEN",)),
]

# mutter is both: a window manager on X11 and a compositor.
WINDOW_MANAGERS = {row.name: row for row in DESKTOPS if row.kind == "x11"}
COMPOSITORS = {row.name: row for row in DESKTOPS if row.kind == "wayland"}
# No window manager at all: a window is resized by whoever asks, and nothing else happens to it.
NO_WINDOW_MANAGER = _window_manager("none", (), "", carries_out={RESIZE}, desktops=0)


def installed(row):
    """The row, or Skip where its program is not installed."""
    if shutil.which(row.argv[0]) is None:
        raise Skip(f"{row.name} is not installed (Debian package {row.package})")
    return row


def window_manager(name):
    """The table's row for that X11 window manager (NO_WINDOW_MANAGER for "none"); Skip where
    it is not installed."""
    if name == NO_WINDOW_MANAGER.name:
        return NO_WINDOW_MANAGER
    return installed(WINDOW_MANAGERS[name])


def compositor(name):
    """The table's row for that Wayland compositor; Skip where it is not installed."""
    return installed(COMPOSITORS[name])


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
                  XDG_DATA_HOME=str(home / ".local/share"), **row.env)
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
