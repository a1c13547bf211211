#!/usr/bin/python3
# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Wayland compositors of the table of desktops (beside the X11 window managers of
desktops.py): sway, mutter and kwin_wayland, each headless with its XWayland, and a seat on each
through which a check plays the pupil, natively and on XWayland.

    processes = xsession.Processes(folder)
    env = dict(os.environ, XDG_RUNTIME_DIR=...)     # a folder of the row's own
    xsession.start_buses(processes, env, folder)    # mutter and kwin need the session bus
    desktop = start_compositor(processes, env, "sway", folder, fake_input=FAKE_INPUT)
    program = processes.start("program", [PROGRAM], desktop.program_env(env, "native"))
    seat = desktop.seat("native", client_log=folder / "program.log", client_pid=program.pid)
    window = seat.settled_window("Ведознай", program.pid)   # .inner = (x, y, width, height)
    seat.key("Tab"); seat.click(x, y)                # X keysym names; screen places
    seat.pixels(x, y, width, height)                 # bytes, for comparing only
    seat.keyboard_owner()                            # the title the compositor gives the keys
    seat.window("Внимание!", program.pid)            # None while not shown

start_compositor (Skip where the compositor is not installed) returns once the compositor is up
with its XWayland and the pupil's keyboard and pointer on its seat (headless, none of the three
has any). The Desktop it returns has row (the table's row: what its launcher passes, whether it
honours an X11 window's place and taskbar state), wayland_socket (a path: WAYLAND_DISPLAY takes
it), x_display and x_env (DISPLAY and the XAUTHORITY an X client needs there), process, log,
program_env(env, way) (the environment the session gives a program: no DISPLAY natively, so it
opens its own Wayland window; on mutter natively its Wayland traffic logged, which the seat
reads), seat(way, ...) and windows() (every window shown, of both ways). launch_env(row, way,
token) is what the compositor's launcher adds to a program it starts. Everything started is
ended with the processes; fake_input is the tests' fake-input tool (kwin's seat needs it).

The seats' input goes through the compositor, as a pupil's devices do, on both ways:
- sway: wayvnc's virtual keyboard and pointer, kept on the seat while it runs, played through
  its VNC socket (keysyms; absolute places); the screen through grim; windows, their inner
  areas and the keyboard's owner from sway's tree.
- mutter: its remote desktop's virtual keyboard (keysyms) and pointer (absolute places on a
  stream of its screen), the screen from that stream through PipeWire (pipewire_eyes.py). Its
  X11 windows from its XWayland's root; its native ones from the program's own Wayland log and
  the pointer's places heard in them: the first look at a new native window moves the pointer
  across the screen (and back) until the window has heard it, which may change what is under
  the pointer (a hover). The stream's pictures may lag a frame or two: wait for a change, or
  for two looks alike, rather than compare one look.
- kwin_wayland: its fake input (kernel key codes, KERNEL_KEY_CODES; absolute places), the
  screen through ScreenShot2, windows and the active one from a script kwin runs.
Run alone, this module tries each seat on the program (keys, clicks and the screen seen to
work): compositors.py PROGRAM FAKE-INPUT [COMPOSITOR:WAY...].
"""

import json
import os
import pwd
import re
import shutil
import subprocess
import time
from dataclasses import dataclass
from pathlib import Path

from xsession import WAIT_SECONDS, Failure, Skip, read_line, wait_for


@dataclass(frozen=True)
class Compositor:
    name: str
    package: str
    # What the desktop's launcher gives a program it starts with an activation token: the token
    # as XDG_ACTIVATION_TOKEN always, and, to a program that may open an X11 window, as
    # DESKTOP_STARTUP_ID too (GNOME's and sway's launchers, through GLib; Plasma's launchers
    # give the token alone).
    launcher_passes_startup_id: bool
    # Whether it keeps a taskbar and lets an X11 window choose its place (sway tiles and has
    # no taskbar).
    honours_place_and_taskbar: bool


COMPOSITORS = {row.name: row for row in [
    Compositor("sway", "sway", launcher_passes_startup_id=True,
               honours_place_and_taskbar=False),
    Compositor("mutter", "mutter", launcher_passes_startup_id=True,
               honours_place_and_taskbar=True),
    Compositor("kwin_wayland", "kwin-wayland", launcher_passes_startup_id=False,
               honours_place_and_taskbar=True),
]}

WAYS = ("native", "xwayland")


def compositor(name):
    """The table's row for that compositor; Skip where it or XWayland is not installed."""
    row = COMPOSITORS[name]
    if shutil.which(row.name) is None:
        raise Skip(f"{name} is not installed (Debian package {row.package})")
    if shutil.which("Xwayland") is None:
        raise Skip("Xwayland is not installed (Debian package xwayland)")
    return row


def launch_env(row, way, token):
    """What the compositor's launcher adds to a program's environment when the pupil starts it
    there, given the launcher's activation token."""
    env = {"XDG_ACTIVATION_TOKEN": token}
    if way == "xwayland" and row.launcher_passes_startup_id:
        env["DESKTOP_STARTUP_ID"] = token
    return env


def start_compositor(processes, env, name, folder, fake_input=None):
    """Starts that compositor headless, with its XWayland and the pupil's keyboard and pointer
    on its seat, in a folder of its own under folder; returns its Desktop once all are up.
    mutter and kwin need env's session bus; kwin needs the tests' fake-input tool (its path)."""
    row = compositor(name)
    if name == "kwin_wayland":
        if fake_input is None:
            raise Failure("kwin_wayland's seat needs the tests' fake-input tool")
        return _start_kwin(processes, env, row, Path(folder), fake_input)
    starts = {"sway": _start_sway, "mutter": _start_mutter}
    return starts[name](processes, env, row, Path(folder))


class Desktop:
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
            self.client_logs[Path(client_log)] = client_pid
        return Seat(self, way)

    def windows(self):
        """Every top-level window the compositor shows, of either way, as Window rows."""
        raise NotImplementedError

    def log_tail(self, lines=5):
        text = self.log.read_text(errors="replace").strip() if self.log.exists() else ""
        return "\n".join(text.splitlines()[-lines:])

    def alive(self):
        if self.process.poll() is not None:
            raise Failure(f"{self.row.name} has ended (status {self.process.returncode}): "
                          f"{self.log_tail()}")


def _folder(folder, name, owner=None):
    home = folder / name
    runtime = home / "runtime"
    runtime.mkdir(parents=True, exist_ok=True)
    runtime.chmod(0o700)
    if owner is not None:
        for path in (home, runtime):
            os.chown(path, owner.pw_uid, owner.pw_gid)
    return home, runtime


def _log_file(folder, name):
    log = folder / f"{name}.log"
    log.touch()
    return log


def _started(processes, name, argv, env, log):
    """A process whose standard output goes to its log too (GLib's messages go there)."""
    with open(log, "ab") as out:
        return processes.start(name, argv, env, stdout=out)


def _ended_says(process, log):
    if process.poll() is not None:
        text = log.read_text(errors="replace").strip().splitlines()
        raise Failure(f"{process.log_name} has ended (status {process.returncode}): "
                      f"{' | '.join(text[-5:])}")


def _start_sway(processes, env, row, folder):
    # sway refuses to run as root: it runs as nobody then, and the check's own processes, root
    # still, reach its sockets, which root may. It reaches its folder and nothing else of the
    # check's.
    owner = None
    as_user = []
    if os.geteuid() == 0:
        owner = pwd.getpwnam("nobody")
        as_user = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]
        folder.chmod(0o711)
    home, runtime = _folder(folder, "sway", owner)
    session = home / "session"
    me = pwd.getpwuid(os.geteuid()).pw_name
    # sway 1.7's own rule (focus_on_window_activation urgent) only marks a window that asks to
    # be activated, with a launcher's token or not; a desktop set up to honour the pupil's
    # launches gives it the focus. The session is written once XWayland lets in the check's
    # own user, where that is another than the compositor's.
    config = home / "config"
    config.write_text(
        "focus_on_window_activation focus\n"
        "xwayland force\n"
        f"exec sh -c 'xhost +si:localuser:{me} >/dev/null && "
        f"echo \"$WAYLAND_DISPLAY $SWAYSOCK $DISPLAY\" >{session}.new && "
        f"mv {session}.new {session}'\n")
    if owner is not None:
        os.chown(config, owner.pw_uid, owner.pw_gid)
    sway_env = {"PATH": env.get("PATH", os.defpath), "HOME": str(home),
                "XDG_RUNTIME_DIR": str(runtime), "WLR_BACKENDS": "headless",
                "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"}
    log = _log_file(folder, "sway")
    process = _started(processes, "sway", [*as_user, "sway", "--config", str(config)], sway_env,
                       log)

    def up():
        _ended_says(process, log)
        fields = session.read_text().split() if session.exists() else []
        return fields if len(fields) == 3 else None

    wayland, sway_socket, x_display = wait_for("sway to start with XWayland", up,
                                               seen=lambda: "no session yet")
    desktop = SwayDesktop(row, process, runtime / wayland, x_display, {"DISPLAY": x_display}, log)
    desktop.sway_socket = sway_socket
    desktop.client_env = _client_env(env, desktop, folder)
    # Headless, sway has no keyboard and no pointer: without them no client hears a key or a
    # click, and a tool that brings its own device for a moment (wtype) adds it to the seat
    # only as it types, before the window has bound a keyboard for it.
    _start_wayvnc(processes, desktop, folder)
    return desktop


def _start_mutter(processes, env, row, folder):
    # Mutter runs as whoever runs the check, root too, on the check's session bus, which it
    # needs; it starts its XWayland itself (with -noreset) on the first free display.
    if "DBUS_SESSION_BUS_ADDRESS" not in env:
        raise Failure("mutter needs a session bus: start_buses first")
    home, runtime = _folder(folder, "mutter")
    socket = runtime / "vedoznay-check"
    # Mutter shows its screen to a remote desktop, and takes absolute pointer places from it,
    # only through a PipeWire stream: a PipeWire daemon of the desktop's own runs beside it.
    pipewire = _start_pipewire(processes, env, runtime, folder)
    log = _log_file(folder, "mutter")
    # Its log says why it gives a window the keyboard or refuses to (MUTTER_DEBUG=focus).
    mutter_env = dict(env, HOME=str(home), XDG_RUNTIME_DIR=str(runtime),
                      GSETTINGS_BACKEND="memory", MUTTER_DEBUG="focus")
    for key in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY"):
        mutter_env.pop(key, None)
    process = _started(processes, "mutter", [
        "mutter", "--wayland", "--headless", "--virtual-monitor", "1024x768",
        f"--wayland-display={socket.name}"], mutter_env, log)

    def up():
        _ended_says(process, log)
        if not socket.is_socket():
            return None
        said = re.search(r"Using public X11 display (:[0-9]+)", log.read_text(errors="replace"))
        return said and said.group(1)

    x_display = wait_for("mutter to start with XWayland", up,
                         seen=lambda: f"socket {socket.is_socket()}; {_tail(log)}")
    auth = sorted(runtime.glob(".mutter-Xwaylandauth.*"))
    x_env = {"DISPLAY": x_display}
    if auth:
        x_env["XAUTHORITY"] = str(auth[0])
    desktop = MutterDesktop(row, process, socket, x_display, x_env, log)
    desktop.pipewire = pipewire
    # A headless mutter has no keyboard, and without one no window has the keyboard's focus and
    # no launcher a serial that lets its token bring a window forward: a virtual keyboard and
    # pointer come through mutter's remote desktop, for as long as the desktop runs, with a
    # stream of its screen.
    desktop.remote = MutterRemoteDesktop(env["DBUS_SESSION_BUS_ADDRESS"], desktop)
    desktop.pointer_at = None
    desktop.moves = []
    desktop.origins = {}
    desktop.places = {}
    desktop.logs_read = {}
    desktop.eyes = PipeWireEyes(desktop.remote.node, runtime, processes, desktop)
    return desktop


def _start_kwin(processes, env, row, folder, fake_input):
    # kwin runs as whoever runs the check, root too. It reads no settings of the user's, so
    # kwin's own defaults decide, as on a fresh Plasma desktop: focus-stealing prevention
    # "Low", under which it hands a token only to the window with the keyboard, and honours it
    # while the window that asked for it keeps the keyboard.
    if "DBUS_SESSION_BUS_ADDRESS" not in env:
        raise Failure("kwin_wayland needs a session bus: start_buses first")
    home, runtime = _folder(folder, "kwin_wayland")
    kwin = shutil.which("kwin_wayland")
    # Debian gives kwin_wayland a file capability (cap_sys_resource); where the check runs
    # without it in its bounding set, as in a container, the kernel refuses to run the file at
    # all. A copy carries no capability, and kwin does without it.
    if not _runs(kwin):
        shutil.copy(kwin, home / "kwin_wayland")
        kwin = str(home / "kwin_wayland")
    # kwin runs the command it is given once its Wayland and X11 sides are up, with DISPLAY set
    # to the display it chose: how the check learns it.
    tell = home / "tell-display"
    tell.write_text('#!/bin/sh\necho "$DISPLAY" >"$1.new" && mv "$1.new" "$1"\n')
    tell.chmod(0o755)
    display_file = home / "display"
    socket = runtime / "wayland-kwin"
    log = _log_file(folder, "kwin_wayland")
    kwin_env = dict(env, HOME=str(home), XDG_RUNTIME_DIR=str(runtime),
                    XDG_CONFIG_HOME=str(home / "config"), XDG_CACHE_HOME=str(home / "cache"),
                    XDG_DATA_HOME=str(home / "data"),
                    # Plasma lets only its own programs, named in their menu entries, use its
                    # fake input and take screenshots; the check's seat is let in too, as a
                    # remote desktop would be.
                    KWIN_WAYLAND_NO_PERMISSION_CHECKS="1",
                    KWIN_SCREENSHOT_NO_PERMISSION_CHECKS="1")
    for key in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY"):
        kwin_env.pop(key, None)
    process = _started(processes, "kwin_wayland", [
        kwin, "--virtual", "--xwayland", "--socket", socket.name, "--width", "1024",
        "--height", "768", "--no-lockscreen", "--no-global-shortcuts", "--no-kactivities",
        f"{tell} {display_file}"], kwin_env, log)

    def up():
        _ended_says(process, log)
        text = display_file.read_text().strip() if display_file.exists() else ""
        return text or None

    x_display = wait_for("kwin_wayland to start with XWayland", up,
                         seen=lambda: "no XWayland display yet")
    desktop = KwinDesktop(row, process, socket, x_display, {"DISPLAY": x_display}, log)
    desktop.home = home
    desktop.bus = _bus(env["DBUS_SESSION_BUS_ADDRESS"])
    desktop.client_env = _client_env(env, desktop, folder)
    # Headless, kwin has no keyboard and no pointer: the fake input device is added to the seat
    # once, and kept, so that every window binds its keyboard and pointer before the first key.
    desktop.fake_input = _FakeInput(processes, fake_input, desktop)
    return desktop


def _client_env(env, desktop, folder):
    """The environment of the check's own clients of the compositor: its socket, and a home and
    runtime folder of theirs (wayvnc looks for its settings in the home; it finds none)."""
    home = folder / "clients-home"
    runtime = home / "runtime"
    runtime.mkdir(parents=True, exist_ok=True)
    runtime.chmod(0o700)
    return {"PATH": env.get("PATH", os.defpath), "HOME": str(home),
            "WAYLAND_DISPLAY": desktop.wayland_socket, "XDG_RUNTIME_DIR": str(runtime)}


def _runs(program):
    try:
        return subprocess.run([program, "--version"], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, check=False).returncode == 0
    except PermissionError:
        return False


def _tail(log, lines=3):
    text = log.read_text(errors="replace").strip().splitlines()
    return " | ".join(text[-lines:])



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
            if window.title == title and (pid is None or _descends_from(window.pid, pid)):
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


def _keysym(name):
    from Xlib import XK
    keysym = XK.string_to_keysym(name)
    if not keysym:
        raise ValueError(f"no such keysym: {name}")
    return keysym


def _descends_from(pid, ancestor):
    while pid > 1:
        if pid == ancestor:
            return True
        try:
            pid = int(Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()[1])
        except (OSError, ValueError):
            return False
    return False


def _wait_step(what, condition, desktop, seen=None, timeout=WAIT_SECONDS, alive=()):
    return wait_for(what, condition, seen=seen, timeout=timeout,
                    alive=(desktop.process, *alive))


# The kernel's codes of the keys the checks press (linux/input-event-codes.h), by X keysym, for
# a compositor that takes codes rather than keysyms (kwin's fake input), with the US layout
# kwin uses by default.
KERNEL_KEY_CODES = {
    "Escape": 1, "Tab": 15, "Return": 28, "space": 57, "Up": 103, "Left": 105, "Right": 106,
    "Down": 108,
}
BTN_LEFT = 0x110


class SwayDesktop(Desktop):
    """sway: the pupil's keyboard and mouse are wayvnc's virtual keyboard and pointer (wayvnc,
    a remote desktop server for wlroots compositors, keeps them on the seat for as long as it
    runs), played through its VNC socket; the screen is read with grim; the windows, their
    places and the keyboard's owner come from sway's tree."""

    def program_env(self, env, way):
        """As Desktop's, with the socket of sway's commands that sway sets for the programs of
        its session (SWAYSOCK), and Debian's sway hands to the session's launchers too."""
        return dict(super().program_env(env, way), SWAYSOCK=self.sway_socket)

    def press_key(self, keysym):
        self.vnc.key(_keysym(keysym))

    def click_at(self, x, y):
        self.vnc.click(x, y)

    def screen_pixels(self, x, y, width, height):
        shot = subprocess.run(["grim", "-g", f"{x},{y} {width}x{height}", "-t", "ppm", "-"],
                              env=self.client_env, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, check=False, timeout=WAIT_SECONDS)
        if shot.returncode != 0:
            raise Failure(f"grim: {shot.stderr.decode(errors='replace').strip()}")
        return _ppm_pixels(shot.stdout)

    def tree(self, kind="get_tree"):
        answer = subprocess.run(["swaymsg", "--socket", self.sway_socket, "--raw", "-t", kind],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False,
                                timeout=WAIT_SECONDS)
        if answer.returncode != 0:
            self.alive()
            raise Failure(f"swaymsg: {answer.stderr.decode(errors='replace').strip()}")
        return json.loads(answer.stdout)

    def windows(self):
        found = []

        def views(node):
            if node.get("pid") is not None and node.get("visible", True):
                rect, inner = node["rect"], node["window_rect"]
                found.append(Window(node.get("name") or "", node["pid"],
                                    (rect["x"] + inner["x"], rect["y"] + inner["y"],
                                     inner["width"], inner["height"]),
                                    bool(node.get("focused")), node.get("shell") != "xwayland"))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                views(child)

        views(self.tree())
        return found


def _ppm_pixels(ppm):
    """The pixels of a binary PPM (P6), without its header."""
    fields = []
    at = 0
    while len(fields) < 4:
        while ppm[at:at + 1].isspace():
            at += 1
        if ppm[at:at + 1] == b"#":
            at = ppm.index(b"\n", at) + 1
            continue
        end = at
        while not ppm[end:end + 1].isspace():
            end += 1
        fields.append(ppm[at:end])
        at = end
    if fields[0] != b"P6":
        raise Failure(f"not a binary PPM: {ppm[:16]!r}")
    return ppm[at + 1:]


class VncInput:
    """The keyboard and pointer of a VNC server, through its Unix socket: the RFB protocol's
    handshake without authentication, then its key and pointer events, with keysyms and
    places on the screen."""

    def __init__(self, path):
        import socket
        import struct
        self.struct = struct
        self.socket = socket.socket(socket.AF_UNIX)
        self.socket.settimeout(WAIT_SECONDS)
        self.socket.connect(str(path))
        version = self._receive(12)
        if not version.startswith(b"RFB 003."):
            raise Failure(f"not a VNC server: {version!r}")
        self.socket.sendall(b"RFB 003.008\n")
        kinds = self._receive(self._receive(1)[0])
        if 1 not in kinds:
            raise Failure(f"the VNC server wants authentication ({list(kinds)})")
        self.socket.sendall(b"\x01")
        if struct.unpack(">I", self._receive(4))[0] != 0:
            raise Failure("the VNC server refused the connection")
        self.socket.sendall(b"\x01")  # shared
        self.width, self.height = struct.unpack(">HH", self._receive(4))
        self._receive(16)  # the pixel format: the screen is read otherwise
        self._receive(struct.unpack(">I", self._receive(4))[0])

    def _receive(self, size):
        data = b""
        while len(data) < size:
            chunk = self.socket.recv(size - len(data))
            if not chunk:
                raise Failure("the VNC server closed the connection")
            data += chunk
        return data

    def key(self, keysym):
        for down in (1, 0):
            self.socket.sendall(self.struct.pack(">BBxxI", 4, down, keysym))

    def click(self, x, y):
        # The pointer comes from a pixel beside the place, as a hand's does: on sway, a window
        # on XWayland that the pointer enters with the press itself hears it elsewhere.
        for buttons, place in ((0, (max(x - 1, 0), y)), (0, (x, y)), (1, (x, y)), (0, (x, y))):
            self.socket.sendall(self.struct.pack(">BBHH", 5, buttons, *place))


def _start_wayvnc(processes, desktop, folder):
    """wayvnc on the compositor, on a Unix socket of the check's own, its input on."""
    if shutil.which("wayvnc") is None:
        raise Skip("wayvnc is not installed (Debian package wayvnc): sway's seat has no keyboard")
    socket = folder / "wayvnc.socket"
    process = processes.start("wayvnc", ["wayvnc", "--unix-socket", str(socket)],
                              desktop.client_env)

    def both_devices():
        _ended_says(process, folder / "wayvnc.log")
        seats = desktop.tree("get_seats")
        return socket.exists() and all(seat["capabilities"] == 3 for seat in seats)

    _wait_step("wayvnc's keyboard and pointer on sway's seat", both_devices, desktop,
               seen=lambda: f"seats: {desktop.tree('get_seats')}")
    desktop.vnc = VncInput(socket)


def _bus(address):
    from gi.repository import Gio
    flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
             Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    return Gio.DBusConnection.new_for_address_sync(address, flags, None, None)


def _call(bus, destination, path, interface, method, arguments=None, fds=None):
    from gi.repository import Gio
    if fds is None:
        return bus.call_sync(destination, path, interface, method, arguments, None,
                             Gio.DBusCallFlags.NONE, WAIT_SECONDS * 1000, None).unpack()
    reply, _ = bus.call_with_unix_fd_list_sync(destination, path, interface, method, arguments,
                                               None, Gio.DBusCallFlags.NONE,
                                               WAIT_SECONDS * 1000, fds, None)
    return reply.unpack()


class _FakeInput:
    """The tests' fake-input tool, kept running: a command a line, each answered once kwin has
    taken it."""

    def __init__(self, processes, tool, desktop):
        self.desktop = desktop
        with open(processes.folder / "fake-input.log", "ab") as log:
            self.process = subprocess.Popen(
                ["setpriv", "--pdeathsig", "TERM", "--", str(tool)], env=desktop.client_env,
                stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log)
        self.process.log_name = "fake-input"
        processes.started.append(self.process)
        self.ready = read_line(self.process.stdout.fileno())
        if self.ready != "ready":
            self.process.wait(timeout=5)
            raise Failure(f"fake-input did not start: {processes.log_tail(self.process)}")

    def play(self, *commands):
        for command in commands:
            self.process.stdin.write(f"{command}\n".encode())
            self.process.stdin.flush()
            if read_line(self.process.stdout.fileno()) != "done":
                raise Failure(f"fake-input did not carry out '{command}'")


class KwinDesktop(Desktop):
    """kwin_wayland: the pupil's keyboard and mouse are kwin's fake input device (Plasma's way
    for a remote input such as KDE Connect's), played by the tests' fake-input tool with the
    kernel's key codes; the screen is read through kwin's ScreenShot2 on D-Bus; the windows,
    their places and the active one come from a script kwin runs."""

    def press_key(self, keysym):
        if keysym not in KERNEL_KEY_CODES:
            raise ValueError(f"no kernel key code known for {keysym}")
        code = KERNEL_KEY_CODES[keysym]
        self.fake_input.play(f"key {code} 1", f"key {code} 0")

    def click_at(self, x, y):
        self.fake_input.play(f"move {x} {y}", f"button {BTN_LEFT} 1", f"button {BTN_LEFT} 0")

    def screen_pixels(self, x, y, width, height):
        from gi.repository import Gio, GLib
        read_end, write_end = os.pipe()
        fds = Gio.UnixFDList.new()
        handle = fds.append(write_end)
        os.close(write_end)
        try:
            (shot,) = _call(self.bus, "org.kde.KWin", "/org/kde/KWin/ScreenShot2",
                            "org.kde.KWin.ScreenShot2", "CaptureArea",
                            GLib.Variant("(iiuua{sv}h)", (x, y, width, height, {}, handle)), fds)
            # kwin writes the picture as raw rows of 32-bit pixels, then closes its end.
            size = shot["stride"] * shot["height"]
            data = b""
            while len(data) < size:
                chunk = os.read(read_end, size - len(data))
                if not chunk:
                    break
                data += chunk
        finally:
            os.close(read_end)
        if len(data) != size:
            raise Failure(f"kwin's screenshot gave {len(data)} of {size} bytes")
        return data

    def windows(self):
        # kwin marks an X11 window whose title another one has already with " <2>" (and a
        # left-to-right mark): the title is given without it. bufferGeometry is a native
        # window's own surface, inside the frame kwin draws around it; an X11 window's buffer is
        # kwin's frame window, title bar and all, and its own area is read on XWayland.
        self.queries = getattr(self, "queries", 0) + 1
        name = f"query-{self.queries}"
        script = self.home / f"{name}.js"
        script.write_text(f"""
for (const window of workspace.clientList())
    print("{name}: " + JSON.stringify({{
        title: window.caption.replace(/ <[0-9]+>\\u200e?$/, ""), pid: window.pid,
        focused: window === workspace.activeClient, geometry: window.bufferGeometry,
        x11: window.windowId || 0, shown: !window.minimized}}));
print("{name}: end");
""")
        (script_id,) = _call(self.bus, "org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting",
                             "loadScript", _variant("(ss)", (str(script), name)))
        if script_id < 0:
            raise Failure(f"kwin took no script ({script_id})")
        _call(self.bus, "org.kde.KWin", f"/{script_id}", "org.kde.kwin.Script", "run")
        prefix = f"js: {name}: "

        def printed():
            lines = [line[len(prefix):] for line in
                     self.log.read_text(errors="replace").splitlines()
                     if line.startswith(prefix)]
            return lines if lines and lines[-1] == "end" else None

        lines = _wait_step(f"kwin to run the script {name}", printed, self, timeout=5)
        _call(self.bus, "org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting",
              "unloadScript", _variant("(s)", (name,)))
        script.unlink()
        found = []
        for line in lines[:-1]:
            window = json.loads(line)
            if not window["shown"]:
                continue
            geometry = window["geometry"]
            inner = (round(geometry["x"]), round(geometry["y"]), round(geometry["width"]),
                     round(geometry["height"]))
            if window["x11"]:
                inner = self.x_inner(window["x11"])
                if inner is None:
                    continue  # gone while it was read
            found.append(Window(window["title"], window["pid"], inner, window["focused"],
                                not window["x11"]))
        return found

    def x_inner(self, window_id):
        """An X11 window's own area on the screen (x, y, width, height), as its XWayland has
        it; None where the window is gone."""
        from Xlib import display as xdisplay
        from Xlib.error import XError
        if getattr(self, "x_connection", None) is None:
            self.x_connection = xdisplay.Display(self.x_display)
        window = self.x_connection.create_resource_object("window", window_id)
        try:
            geometry = window.get_geometry()
            place = self.x_connection.screen().root.translate_coords(window, 0, 0)
        except XError:
            return None
        return (place.x, place.y, geometry.width, geometry.height)


def _variant(kind, values):
    from gi.repository import GLib
    return GLib.Variant(kind, values)


def _start_pipewire(processes, env, runtime, folder):
    if shutil.which("pipewire") is None or shutil.which("pw-link") is None:
        raise Skip("PipeWire is not installed (Debian package pipewire): mutter's seat cannot "
                   "see its screen")
    pipewire_env = {"PATH": env.get("PATH", os.defpath), "XDG_RUNTIME_DIR": str(runtime),
                    "HOME": str(runtime.parent)}
    process = processes.start("pipewire", ["pipewire"], pipewire_env)
    socket = runtime / "pipewire-0"

    def up():
        _ended_says(process, folder / "pipewire.log")
        return socket.is_socket()

    wait_for("PipeWire to start", up, alive=(process,))
    return process


class MutterRemoteDesktop:
    """A session of mutter's remote desktop on the session bus, with a stream of its screen:
    its virtual keyboard takes keysyms, its pointer absolute places on the stream. Mutter keeps
    the session, and its devices, as long as this connection to the bus."""

    REMOTE = "org.gnome.Mutter.RemoteDesktop"
    CAST = "org.gnome.Mutter.ScreenCast"
    LEFT_SHIFT = 42  # evdev's code: a key that types nothing

    def __init__(self, address, desktop):
        from gi.repository import GLib
        self.bus = _bus(address)

        def owned():
            return all(_call(self.bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                             "org.freedesktop.DBus", "NameHasOwner", _variant("(s)", (name,)))[0]
                       for name in (self.REMOTE, self.CAST))

        _wait_step("mutter's remote desktop and screen cast on the bus", owned, desktop)
        (self.session,) = _call(self.bus, self.REMOTE, "/org/gnome/Mutter/RemoteDesktop",
                                self.REMOTE, "CreateSession")
        (session_id,) = _call(self.bus, self.REMOTE, self.session,
                              "org.freedesktop.DBus.Properties", "Get",
                              _variant("(ss)", (self.REMOTE + ".Session", "SessionId")))
        (cast,) = _call(self.bus, self.CAST, "/org/gnome/Mutter/ScreenCast", self.CAST,
                        "CreateSession",
                        _variant("(a{sv})", ({"remote-desktop-session-id":
                                              GLib.Variant("s", session_id)},)))
        # The pointer is not drawn into the picture: the screen as the windows show it.
        (self.stream,) = _call(self.bus, self.CAST, cast, self.CAST + ".Session",
                               "RecordMonitor",
                               _variant("(sa{sv})", ("", {"cursor-mode": GLib.Variant("u", 0)})))
        nodes = []
        self.bus.signal_subscribe(self.CAST, self.CAST + ".Stream", "PipeWireStreamAdded",
                                  self.stream, None, 0,
                                  lambda *signal: nodes.append(signal[5].unpack()[0]))
        self.notify("Start")
        context = GLib.MainContext.default()

        def streaming():
            context.iteration(False)
            return nodes[0] if nodes else None

        self.node = _wait_step("mutter's screen stream", streaming, desktop)
        # Mutter makes each device when it is first used.
        for pressed in (True, False):
            self.notify("NotifyKeyboardKeycode", "(ub)", (self.LEFT_SHIFT, pressed))

    def notify(self, method, kind=None, values=None):
        _call(self.bus, self.REMOTE, self.session, self.REMOTE + ".Session", method,
              None if kind is None else _variant(kind, values))


class PipeWireEyes:
    """The latest picture of mutter's screen stream, from pipewire_eyes.py: its input linked to
    the stream's output by hand (pw-link), as a session manager would. (Consumed in this
    process instead, through the same GStreamer pipeline, the stream never agrees on a format
    with mutter 43.)"""

    def __init__(self, node, runtime, processes, desktop):
        self.link_env = dict(os.environ, PIPEWIRE_RUNTIME_DIR=str(runtime))
        # Mutter's stream offers its formats once its port is there.
        output = _wait_step("mutter's stream on PipeWire", lambda: self.ports("-o", "mutter:"),
                            desktop)
        with open(processes.folder / "pipewire-eyes.log", "ab") as log:
            self.process = subprocess.Popen(
                ["setpriv", "--pdeathsig", "TERM", "--", str(Path(__file__).parent /
                                                             "pipewire_eyes.py"), str(node)],
                env=self.link_env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log)
        self.process.log_name = "pipewire-eyes"
        processes.started.append(self.process)
        own = _wait_step("the eyes' input on PipeWire",
                         lambda: self.ports("-i", "vedoznay-eyes:"), desktop,
                         alive=(self.process,))
        subprocess.run(["pw-link", output[0], own[0]], env=self.link_env, check=True,
                       stdout=subprocess.DEVNULL, timeout=WAIT_SECONDS)
        # Mutter agrees on the stream's format as it paints its next frame, which an idle
        # screen does not: the pointer, moved to the middle of the screen, has it paint.
        desktop.click_at(1024 // 2 + 1, 768 // 2, press=False)
        desktop.click_at(1024 // 2, 768 // 2, press=False)
        if read_line(self.process.stdout.fileno()) != "ready":
            raise Failure(f"no picture of mutter's screen: {processes.log_tail(self.process)}")

    def ports(self, direction, prefix):
        listed = subprocess.run(["pw-link", direction], env=self.link_env, check=False,
                                stdout=subprocess.PIPE, timeout=WAIT_SECONDS).stdout.decode()
        return [port.strip() for port in listed.splitlines() if port.strip().startswith(prefix)]

    def pixels(self, x, y, width, height):
        self.process.stdin.write(f"{x} {y} {width} {height}\n".encode())
        self.process.stdin.flush()
        out = self.process.stdout
        size = out.readline()
        if not size.strip().isdigit():
            raise Failure("pipewire_eyes gave no picture")
        return out.read(int(size))


class MutterDesktop(Desktop):
    """mutter: the pupil's keyboard and mouse are its remote desktop's virtual devices, which
    take keysyms and absolute places on the stream of its screen, and the screen is read from
    that stream. Mutter lists its windows to no other client: its X11 windows are read on its
    XWayland (the client list and the active window it keeps on the root), its native ones from
    what it tells their client (the client's Wayland log): which has the keyboard, and, from the
    pointer's place in a window as the pointer crosses it, where the window is."""

    BUTTON_LEFT = 0x110
    needs_client_log = True

    def press_key(self, keysym):
        code = _keysym(keysym)
        for pressed in (True, False):
            self.remote.notify("NotifyKeyboardKeysym", "(ub)", (code, pressed))

    def click_at(self, x, y, press=True):
        self.pointer_at = (x, y)
        self.moves.append(({log: _size(log) for log in self.client_logs}, (x, y)))
        self.remote.notify("NotifyPointerMotionAbsolute", "(sdd)",
                           (self.remote.stream, float(x), float(y)))
        if press:
            # A hand holds the button down until after the program has heard the press: mutter
            # 43 lets a native window take the keyboard (xdg-activation) only with the serial of
            # the press itself, and Qt 6.4 asks with the serial of the last event it heard, the
            # release's where both come at once.
            native = {log: _size(log) for log in self.client_logs if self.read_log(log).toplevels}
            self.remote.notify("NotifyPointerButton", "(ib)", (self.BUTTON_LEFT, True))
            if native:
                _wait_step("the program to hear the press",
                           lambda: any(self.read_log(log).pressed_after(offset)
                                       for log, offset in native.items()), self,
                           seen=lambda: "no press in its Wayland log")
            self.remote.notify("NotifyPointerButton", "(ib)", (self.BUTTON_LEFT, False))

    def screen_pixels(self, x, y, width, height):
        return self.eyes.pixels(x, y, width, height)

    def windows(self):
        return self.x_windows() + [window for log, pid in self.client_logs.items()
                                   for window in self.native_windows(log, pid)]

    def x_windows(self):
        from Xlib import X
        from Xlib import display as xdisplay
        from Xlib.error import XError
        saved = os.environ.get("XAUTHORITY")
        os.environ["XAUTHORITY"] = self.x_env.get("XAUTHORITY", "")
        try:
            connection = xdisplay.Display(self.x_display)
        finally:
            if saved is None:
                del os.environ["XAUTHORITY"]
            else:
                os.environ["XAUTHORITY"] = saved
        found = []
        try:
            root = connection.screen().root
            atom = connection.intern_atom

            def cardinals(window, name):
                value = window.get_full_property(atom(name), X.AnyPropertyType)
                return list(value.value) if value is not None else []

            active = cardinals(root, "_NET_ACTIVE_WINDOW")
            for id in cardinals(root, "_NET_CLIENT_LIST"):
                window = connection.create_resource_object("window", id)
                try:
                    if window.get_attributes().map_state != X.IsViewable:
                        continue
                    name = window.get_full_property(atom("_NET_WM_NAME"), atom("UTF8_STRING"))
                    title = name.value.decode() if name is not None else ""
                    pid = (cardinals(window, "_NET_WM_PID") or [0])[0]
                    geometry = window.get_geometry()
                    place = root.translate_coords(window, 0, 0)
                    found.append(Window(title, pid, (place.x, place.y, geometry.width,
                                                     geometry.height),
                                        active[:1] == [id], False))
                except XError:
                    continue  # gone while it was read
        finally:
            connection.close()
        return found

    def native_windows(self, log, pid):
        seen = self.read_log(log)
        if any(key not in self.origins and seen.margins(key) for key in seen.toplevels):
            self.find_origins(log, seen)
            seen = self.read_log(log)
        found = []
        for key, toplevel in seen.toplevels.items():
            if key not in self.origins or not seen.margins(key):
                continue
            width, height = seen.buffer_sizes[toplevel["surface"]]
            left, top = seen.margins(key)
            x, y = self.origins[key]
            self.places[toplevel["title"]] = (x, y, width, height)
            found.append(Window(toplevel["title"], pid,
                                (x + left, y + top, width - 2 * left, height - top - left),
                                seen.keyboard == toplevel["surface"], True))
        return found

    def read_log(self, log):
        if log not in self.logs_read:
            self.logs_read[log] = _ClientLog(log)
        return self.logs_read[log].update()

    def learn_origins(self, log):
        """Where the client's surfaces are, from the pointer's places in them that it heard:
        each place it heard after the pointer was moved somewhere is that somewhere."""
        seen = self.read_log(log)
        last = {}
        for offset, key, local in seen.pointer:
            moved = [place for sizes, place in self.moves if sizes.get(log, 0) <= offset]
            if not moved:
                continue
            origin = (moved[-1][0] - local[0], moved[-1][1] - local[1])
            # Mutter's first places on its stream, before the stream has settled, are not
            # where the pointer was sent: a place is taken once two motions in a row agree.
            if last.get(key) == origin and origin == (round(origin[0]), round(origin[1])):
                self.origins[key] = (round(origin[0]), round(origin[1]))
            last[key] = origin
        return seen

    def find_origins(self, log, seen):
        """Moves the pointer over the screen, from its middle outwards, on a grid finer than the
        smallest window not yet found, until the client has heard it move in each of its
        windows (or the screen is crossed), then back where it was. Over a window not yet
        found, the pointer moves on by a pixel until two places agree: mutter shows a window it
        has just mapped growing to its size, and its places in it are not yet the window's."""
        def missing():
            return [key for key in seen.toplevels
                    if key not in self.origins and seen.margins(key)]

        step = min(min(seen.buffer_sizes[seen.toplevels[key]["surface"]]) for key in missing())
        # Where a window of the same title was last found comes first: a box shown again.
        known = [(x + width // 2, y + height // 2) for title, (x, y, width, height) in
                 self.places.items() if any(seen.toplevels[key]["title"] == title
                                            for key in missing())]
        # Then the top left corner, where mutter 43 puts a native dialog (of a size not known
        # at its first configure): the middle of the window there, which the window covers
        # first as it grows. Then the middle of the screen outwards.
        for key in missing():
            width, height = seen.buffer_sizes[seen.toplevels[key]["surface"]]
            known.append((12 + width // 2, 1 + height // 2))
        grid = max(20, min(200, step - 4))
        back = self.pointer_at
        for x, y in known + _spiral(1024, 768, grid):
            if not missing():
                break
            for attempt in range(60):
                before = _size(log)
                self.click_at(x + attempt % 2, y + attempt // 2 % 2, press=False)
                try:
                    wait_for("the client to hear the pointer",
                             lambda: _size(log) > before and self.read_log(log).heard_after(before),
                             timeout=0.1)
                except Failure:
                    break
                seen = self.learn_origins(log)
                if seen.heard[-1][1] not in missing() and attempt > 0:
                    break
        if back is not None and back != self.pointer_at:
            self.click_at(*back, press=False)


def _size(path):
    try:
        return path.stat().st_size
    except OSError:
        return 0


def _spiral(width, height, step):
    middle = (width // 2, height // 2)
    places = [(x, y) for x in range(step // 2, width, step) for y in range(step // 2, height, step)]
    return sorted(places, key=lambda place: (place[0] - middle[0]) ** 2 +
                  (place[1] - middle[1]) ** 2)


class _ClientLog:
    """What a Wayland client's log (WAYLAND_DEBUG=client) says of its top-level windows: their
    surfaces, titles and sizes, the surface with the keyboard, and the pointer's places heard
    in them, each with the log's offset where it was heard. Read on from where it was left
    each time it is brought up to date."""

    def __init__(self, path):
        self.path = path
        self.toplevels = {}
        self.buffer_sizes = {}
        self.keyboard = None
        self.heard = []
        # The log's offsets where the client heard a button pressed.
        self.presses = []
        self.offset = 0
        self.roles, self.live, self.buffers, self.pointer_in = {}, {}, {}, None

    @property
    def pointer(self):
        return [heard for heard in self.heard if heard[1] in self.toplevels]

    def update(self):
        with open(self.path, "rb") as text:
            text.seek(self.offset)
            for raw in text:
                if not raw.endswith(b"\n"):
                    break
                self.offset += len(raw)
                self._read(raw.decode(errors="replace"))
        return self

    def _read(self, line):
        roles, live, buffers, offset = self.roles, self.live, self.buffers, self.offset
        if (found := re.search(r"get_xdg_surface\(new id xdg_surface@(\d+), "
                               r"wl_surface@(\d+)\)", line)):
            roles[found[1]] = found[2]
        elif (found := re.search(r"xdg_surface@(\d+)\.get_toplevel\(new id "
                                 r"xdg_toplevel@(\d+)\)", line)):
            key = (found[2], offset)
            live[found[2]] = key
            self.toplevels[key] = {"surface": roles.get(found[1]), "title": "", "fixed": None}
        elif (found := re.search(r"xdg_toplevel@(\d+)\.set_title\(\"(.*)\"\)", line)):
            if found[1] in live:
                self.toplevels[live[found[1]]]["title"] = found[2]
        elif (found := re.search(r"xdg_toplevel@(\d+)\.set_max_size\((\d+), (\d+)\)", line)):
            if found[1] in live:
                self.toplevels[live[found[1]]]["fixed"] = (int(found[2]), int(found[3]))
        elif (found := re.search(r"xdg_toplevel@(\d+)\.destroy\(", line)):
            self.toplevels.pop(live.pop(found[1], None), None)
        elif (found := re.search(r"create_buffer\(new id wl_buffer@(\d+), \d+, "
                                 r"(\d+), (\d+),", line)):
            buffers[found[1]] = (int(found[2]), int(found[3]))
        elif (found := re.search(r"wl_surface@(\d+)\.attach\(wl_buffer@(\d+),", line)):
            if found[2] in buffers:
                self.buffer_sizes[found[1]] = buffers[found[2]]
        elif (found := re.search(r"wl_keyboard@\d+\.enter\(\d+, wl_surface@(\d+)", line)):
            self.keyboard = found[1]
        elif re.search(r"wl_keyboard@\d+\.leave\(", line):
            self.keyboard = None
        elif (found := re.search(r"wl_pointer@\d+\.enter\(\d+, wl_surface@(\d+)", line)):
            # (Mutter's place with an enter is not always where the pointer went: only the
            # motions' places are taken.)
            self.pointer_in = found[1]
            self.heard.append((offset, None, None))
        elif (found := re.search(r"wl_pointer@\d+\.motion\(\d+, ([-0-9.]+), ([-0-9.]+)\)",
                                 line)):
            self._heard(offset, self.pointer_in, live,
                        (None, self.pointer_in, *found.groups()))
        elif re.search(r"wl_pointer@\d+\.leave\(", line):
            self.pointer_in = None
            self.heard.append((offset, None, None))
        elif re.search(r"wl_pointer@\d+\.button\(\d+, \d+, \d+, 1\)", line):
            self.presses.append(offset)

    def _heard(self, offset, surface, live, found):
        for key in live.values():
            if key in self.toplevels and self.toplevels[key]["surface"] == surface:
                self.heard.append((offset, key, (float(found[2]), float(found[3]))))
                return
        self.heard.append((offset, None, None))

    def heard_after(self, offset):
        return bool(self.heard) and self.heard[-1][0] > offset

    def pressed_after(self, offset):
        return bool(self.presses) and self.presses[-1] >= offset

    def margins(self, key):
        """The frame the toolkit draws around a window of fixed size itself (mutter draws none
        around a native window): its surface is that size and the frame, the same on the left,
        the right and at the bottom. None while the window has no picture yet."""
        toplevel = self.toplevels[key]
        size = self.buffer_sizes.get(toplevel["surface"])
        if not toplevel["fixed"] or not size:
            return None
        left = (size[0] - toplevel["fixed"][0]) // 2
        return left, size[1] - toplevel["fixed"][1] - left


def _try_seat(program, fake_input, name, way, folder):
    """One row of the self-test: the program's window on that compositor, that way, and its
    seat seen to work. Returns what was seen, a line."""
    import xsession
    began = time.monotonic()
    processes = xsession.Processes(folder)
    env = dict(os.environ)
    runtime = folder / "runtime"
    runtime.mkdir(mode=0o700)
    env["XDG_RUNTIME_DIR"] = str(runtime)
    try:
        xsession.start_buses(processes, env, folder)
        desktop = start_compositor(processes, env, name, folder, fake_input=fake_input)
        up = time.monotonic() - began
        program_env = dict(desktop.program_env(env, way), XDG_RUNTIME_DIR=str(runtime))
        quiz = processes.start("program", [program], program_env)
        seat = desktop.seat(way, client_log=folder / "program.log", client_pid=quiz.pid)
        window = seat.settled_window("Ведознай", quiz.pid)
        wait_for("the quiz window to have the keyboard",
                 lambda: seat.keyboard_owner() == "Ведознай", alive=(quiz,),
                 seen=lambda: f"the keyboard is with {seat.keyboard_owner()}")
        x, y, _, _ = window.inner

        def look(left, top, width, height):
            return seat.pixels(x + left, y + top, width, height)

        position = (472, 8, 41, 25)  # the position's number, shown at Start
        before = look(*position)
        if look(*position) != before:
            raise Failure("the screen changed while nothing happened")
        seat.key("space")
        wait_for("Space to press Start (the position shown)", lambda: look(*position) != before,
                 alive=(quiz,))
        # A click on the third answer's mark chooses that answer and no other: the first
        # answer's row stays as it was. (Start's picture is awaited whole first: a stream's
        # frames may bring it in parts.)
        first, third = (40, 152, 529, 25), (40, 228, 529, 25)
        shown = [None]

        def still():
            previous, shown[0] = shown[0], look(0, 0, *window.inner[2:])
            time.sleep(0.1)
            return previous == shown[0]

        wait_for("the window's picture after Start to settle", still, alive=(quiz,))
        before_first, before_third = look(*first), look(*third)
        seat.click(x + 40 + 12, y + 228 + 12)
        wait_for("a click on the third answer to choose it", lambda: look(*third) != before_third,
                 alive=(quiz,))
        if look(*first) != before_first:
            raise Failure("a click on the third answer changed the first")
        return (f"{name} {way}: up in {up:.1f} s; keys, clicks and the screen work; window "
                f"{window.inner}; row {time.monotonic() - began:.1f} s")
    finally:
        processes.stop_all()


def main(argv):
    """Self-test: the seat on each row (COMPOSITOR:WAY, all six where none is given)."""
    import sys
    import tempfile
    from xsession import Skip as Skipped
    if len(argv) < 3:
        print("usage: compositors.py PROGRAM FAKE-INPUT [COMPOSITOR:WAY...]", file=sys.stderr)
        return 2
    rows = argv[3:] or [f"{name}:{way}" for name in COMPOSITORS for way in WAYS]
    failed = 0
    for row in rows:
        name, way = row.split(":")
        folder = Path(tempfile.mkdtemp(prefix=f"seat-{name}-{way}-"))
        try:
            print(_try_seat(argv[1], argv[2], name, way, folder), flush=True)
            shutil.rmtree(folder, ignore_errors=True)
        except Skipped as skip:
            print(f"{name} {way}: skipped: {skip}", flush=True)
        except Failure as failure:
            failed += 1
            print(f"{name} {way}: FAILED: {failure} (logs in {folder})", flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    import sys
    sys.exit(main(sys.argv))
