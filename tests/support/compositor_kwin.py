# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""KDE's kwin_wayland as a Wayland compositor of the table of desktops, headless with its
XWayland, and the pupil's seat on it: kwin's fake input, played by the tests' fake-input tool
with the kernel's key codes and absolute places, the screen through kwin's ScreenShot2 on
D-Bus, and the windows, their places and the active one from a script kwin runs."""

import json
import os
import shutil
import subprocess

from gi.repository import Gio

from bus_calls import call, connect, variant
from compositor import (Compositor, Window, client_env, ended_says, home_folder, log_file,
                        started, wait_step)
from x11_windows import Display
from xsession import Failure, read_line, wait_for


def start(processes, env, row, folder, fake_input=None, seat=True):
    """kwin_wayland headless, with its XWayland, and with seat the pupil's keyboard and pointer
    on its seat through the tests' fake-input tool (its path), as KwinCompositor."""
    if seat and fake_input is None:
        raise Failure("kwin_wayland's seat needs the tests' fake-input tool")
    # kwin runs as whoever runs the check, root too. It reads no settings of the user's, so
    # kwin's own defaults decide, as on a fresh Plasma desktop: focus-stealing prevention
    # "Low", under which it hands a token only to the window with the keyboard, and honours it
    # while the window that asked for it keeps the keyboard.
    home, runtime = home_folder(folder, "kwin_wayland")
    kwin = shutil.which(row.argv[0])
    # Where the kernel refuses to run the file for its capability, a copy carries none.
    if row.copied_where_refused and not _runs(kwin):
        shutil.copy(kwin, home / row.argv[0])
        kwin = str(home / row.argv[0])
    # kwin runs the command it is given once its Wayland and X11 sides are up, with DISPLAY set
    # to the display it chose: how the check learns it.
    tell = home / "tell-display"
    tell.write_text('#!/bin/sh\necho "$DISPLAY" >"$1.new" && mv "$1.new" "$1"\n')
    tell.chmod(0o755)
    display_file = home / "display"
    socket = runtime / "wayland-kwin"
    log = log_file(folder, "kwin_wayland")
    kwin_env = dict(env, HOME=str(home), XDG_RUNTIME_DIR=str(runtime),
                    XDG_CONFIG_HOME=str(home / "config"), XDG_CACHE_HOME=str(home / "cache"),
                    XDG_DATA_HOME=str(home / "data"), **row.env)
    for key in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY"):
        kwin_env.pop(key, None)
    process = started(processes, "kwin_wayland", [
        kwin, *row.argv[1:], "--socket", socket.name, f"{tell} {display_file}"], kwin_env, log)

    def up():
        ended_says(process, log)
        text = display_file.read_text().strip() if display_file.exists() else ""
        return text or None

    x_display = wait_for("kwin_wayland to start with XWayland", up,
                         seen=lambda: "no XWayland display yet")
    desktop = KwinCompositor(row, process, socket, x_display, {"DISPLAY": x_display}, log)
    desktop.home = home
    desktop.bus = connect(env["DBUS_SESSION_BUS_ADDRESS"])
    desktop.client_env = client_env(env, desktop, folder)
    # Headless, kwin has no keyboard and no pointer: the fake input device is added to the seat
    # once, and kept, so that every window binds its keyboard and pointer before the first key.
    if seat:
        desktop.fake_input = FakeInput(processes, fake_input, desktop)
    return desktop


def _runs(program):
    try:
        return subprocess.run([program, "--version"], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, check=False).returncode == 0
    except PermissionError:
        return False


# The kernel's codes of the keys the checks press (linux/input-event-codes.h), by X keysym, for
# a compositor that takes codes rather than keysyms (kwin's fake input), with the US layout
# kwin uses by default.
KERNEL_KEY_CODES = {
    "Escape": 1, "Tab": 15, "Return": 28, "space": 57, "Up": 103, "Left": 105, "Right": 106,
    "Down": 108,
}
BTN_LEFT = 0x110


class FakeInput:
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


class KwinCompositor(Compositor):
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
        read_end, write_end = os.pipe()
        fds = Gio.UnixFDList.new()
        handle = fds.append(write_end)
        os.close(write_end)
        try:
            (shot,) = call(self.bus, "org.kde.KWin", "/org/kde/KWin/ScreenShot2",
                           "org.kde.KWin.ScreenShot2", "CaptureArea",
                           variant("(iiuua{sv}h)", (x, y, width, height, {}, handle)), fds)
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
        (script_id,) = call(self.bus, "org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting",
                            "loadScript", variant("(ss)", (str(script), name)))
        if script_id < 0:
            raise Failure(f"kwin took no script ({script_id})")
        call(self.bus, "org.kde.KWin", f"/{script_id}", "org.kde.kwin.Script", "run")
        prefix = f"js: {name}: "

        def printed():
            lines = [line[len(prefix):] for line in
                     self.log.read_text(errors="replace").splitlines()
                     if line.startswith(prefix)]
            return lines if lines and lines[-1] == "end" else None

        lines = wait_step(f"kwin to run the script {name}", printed, self, timeout=5)
        call(self.bus, "org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting",
             "unloadScript", variant("(s)", (name,)))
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
        display = Display(self.x_display, self.x_env.get("XAUTHORITY"))
        try:
            window = display.window(window_id)
            return None if window is None else window.inner
        finally:
            display.close()
