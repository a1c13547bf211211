# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""A Wayland compositor of the table of desktops (desktops.py), running headless with its
XWayland: its sockets, its process and log, the environment its session gives a program, the
windows it shows, and the pupil's seat on it (compositor_seat.py). Each compositor's own module,
named in its row (compositor_sway, compositor_mutter, compositor_kwin), starts it, with the
helpers below, and gives its hands, eyes and windows."""

import os
from dataclasses import dataclass
from pathlib import Path

from compositor_seat import Seat
from xsession import WAIT_SECONDS, Failure, wait_for

WAYS = ("native", "xwayland")


@dataclass(frozen=True)
class Window:
    """A top-level window as the desktop shows it: its title, its process (0 where the
    desktop does not say), its inner area on the screen (x, y, width, height), whether it has
    the keyboard, and whether it is a native Wayland window or an X11 one on XWayland."""
    title: str
    pid: int
    inner: tuple
    focused: bool
    native: bool


class Compositor:
    """A running compositor: its sockets, its process, its windows and its seats."""

    # Whether the seat learns the program's native windows from its Wayland log (mutter).
    needs_client_log = False

    def __init__(self, row, process, wayland_socket, x_display, x_env, log):
        self.row = row
        self.process = process
        self.wayland_socket = str(wayland_socket)
        self.x_display = x_display
        self.x_env = x_env
        self.log = Path(log)
        self.client_logs = {}

    def program_env(self, env, way):
        """env as the compositor's session gives it to a program, natively (no DISPLAY, so the
        program opens its own Wayland window) or on XWayland (which the program prefers where
        DISPLAY is set)."""
        if way not in WAYS:
            raise ValueError(f"unknown way {way}: native or xwayland")
        program_env = {key: value for key, value in env.items()
                       if key not in ("DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM")}
        program_env["WAYLAND_DISPLAY"] = self.wayland_socket
        if way == "xwayland":
            program_env.update(self.x_env)
        elif self.needs_client_log:
            program_env["WAYLAND_DEBUG"] = "client"
        return program_env

    def seat(self, way, client_log=None, client_pid=0):
        """The pupil's seat for the program's windows of that way. client_log: the standard
        error of the program (process client_pid), where program_env has it log its Wayland
        traffic: on mutter, which tells no other client of its native windows, how the seat
        learns them."""
        if way not in WAYS:
            raise ValueError(f"unknown way {way}: native or xwayland")
        if client_log is not None:
            self.follow_client(client_log, client_pid)
        return Seat(self, way)

    def follow_client(self, log, pid):
        """Has windows() read the Wayland log (WAYLAND_DEBUG=client) of process pid, where the
        compositor tells no other client of its windows (mutter)."""
        self.client_logs[Path(log)] = pid

    def windows(self):
        """Every top-level window the compositor shows, of either way, as Window rows."""
        raise NotImplementedError

    def warnings(self, window_id):
        """What the compositor's log warns of that X11 window, a line each, where it warns of
        a request it takes for a client's mistake."""
        return []

    # The pupil's hands and eyes, as each compositor gives them.

    def press_key(self, keysym):
        raise NotImplementedError

    def click_at(self, x, y):
        raise NotImplementedError

    def screen_pixels(self, x, y, width, height):
        raise NotImplementedError

    def log_tail(self, lines=5):
        text = self.log.read_text(errors="replace").strip() if self.log.exists() else ""
        return "\n".join(text.splitlines()[-lines:])

    def alive(self):
        if self.process.poll() is not None:
            raise Failure(f"{self.row.name} has ended (status {self.process.returncode}): "
                          f"{self.log_tail()}")


def home_folder(folder, name, owner=None):
    """A home of the compositor's own under folder, with its runtime folder (where its sockets
    go), owned by whoever it runs as."""
    home = folder / name
    runtime = home / "runtime"
    runtime.mkdir(parents=True, exist_ok=True)
    runtime.chmod(0o700)
    if owner is not None:
        for path in (home, runtime):
            os.chown(path, owner.pw_uid, owner.pw_gid)
    return home, runtime


def log_file(folder, name):
    """The compositor's log, there already when a wait first reads it."""
    log = folder / f"{name}.log"
    log.touch()
    return log


def started(processes, name, argv, env, log):
    """A process whose standard output goes to its log too (GLib's messages go there)."""
    with open(log, "ab") as out:
        return processes.start(name, argv, env, stdout=out)


def ended_says(process, log):
    if process.poll() is not None:
        text = log.read_text(errors="replace").strip().splitlines()
        raise Failure(f"{process.log_name} has ended (status {process.returncode}): "
                      f"{' | '.join(text[-5:])}")


def client_env(env, desktop, folder):
    """The environment of the check's own clients of the compositor: its socket, and a home and
    runtime folder of theirs (wayvnc looks for its settings in the home; it finds none)."""
    home = folder / "clients-home"
    runtime = home / "runtime"
    runtime.mkdir(parents=True, exist_ok=True)
    runtime.chmod(0o700)
    return {"PATH": env.get("PATH", os.defpath), "HOME": str(home),
            "WAYLAND_DISPLAY": desktop.wayland_socket, "XDG_RUNTIME_DIR": str(runtime)}


def tail(log, lines=3):
    text = log.read_text(errors="replace").strip().splitlines()
    return " | ".join(text[-lines:])


def wait_step(what, condition, desktop, seen=None, timeout=WAIT_SECONDS, alive=()):
    """wait_for, failing at once where the compositor has ended."""
    return wait_for(what, condition, seen=seen, timeout=timeout,
                    alive=(desktop.process, *alive))
