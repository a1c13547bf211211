# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""GNOME's mutter as a Wayland compositor of the table of desktops, headless with its XWayland,
and the pupil's seat on it: the keyboard and pointer of its remote desktop
(mutter_remote_desktop.py), the screen from that desktop's stream (pipewire_screen.py), its X11
windows from its XWayland's root and its native ones from their clients' logs
(mutter_native_windows.py)."""

import re
import time

from compositor import (Compositor, Window, ended_says, home_folder, log_file, started,
                        tail, wait_step)
from compositor_seat import keysym as keysym_code
from mutter_native_windows import NativeWindows, _size
from mutter_remote_desktop import MutterRemoteDesktop
from pipewire_screen import PipeWireEyes, start_pipewire
from x11_windows import Display
from xsession import wait_for


def start(processes, env, row, folder, fake_input=None, seat=True):
    """mutter headless, with its XWayland and a keyboard and a pointer, and with seat the
    pupil's eyes too (a stream of the screen, in which the pointer takes absolute places), as
    MutterCompositor. (The fake-input tool is kwin's.)"""
    # Mutter runs as whoever runs the check, root too, on the check's session bus, which it
    # needs; it starts its XWayland itself (with -noreset) on the first free display.
    home, runtime = home_folder(folder, "mutter")
    socket = runtime / "vedoznay-check"
    # Mutter shows its screen to a remote desktop, and takes absolute pointer places from it,
    # only through a PipeWire stream: a PipeWire daemon of the desktop's own runs beside it.
    pipewire = start_pipewire(processes, env, runtime, folder) if seat else None
    log = log_file(folder, "mutter")
    mutter_env = dict(env, HOME=str(home), XDG_RUNTIME_DIR=str(runtime), **row.env)
    for key in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY"):
        mutter_env.pop(key, None)
    process = started(processes, "mutter", [*row.argv, f"--wayland-display={socket.name}"],
                      mutter_env, log)

    def up():
        ended_says(process, log)
        if not socket.is_socket():
            return None
        said = re.search(r"Using public X11 display (:[0-9]+)", log.read_text(errors="replace"))
        return said and said.group(1)

    x_display = wait_for("mutter to start with XWayland", up,
                         seen=lambda: f"socket {socket.is_socket()}; {tail(log)}")
    auth = sorted(runtime.glob(".mutter-Xwaylandauth.*"))
    x_env = {"DISPLAY": x_display}
    if auth:
        x_env["XAUTHORITY"] = str(auth[0])
    desktop = MutterCompositor(row, process, socket, x_display, x_env, log)
    desktop.pipewire = pipewire
    # A headless mutter has no keyboard, and without one no window has the keyboard's focus and
    # no launcher a serial that lets its token bring a window forward: a virtual keyboard and
    # pointer come through mutter's remote desktop, for as long as the desktop runs, with a
    # stream of its screen for the seat.
    desktop.remote = MutterRemoteDesktop(env["DBUS_SESSION_BUS_ADDRESS"], desktop, stream=seat)
    desktop.native = NativeWindows(
        (lambda x, y: desktop.click_at(x, y, press=False)) if seat else None)
    if seat:
        desktop.eyes = PipeWireEyes(desktop.remote.node, runtime, processes, desktop)
    return desktop


# How long a pupil's click holds the button down.
CLICK_SECONDS = 0.1


class MutterCompositor(Compositor):
    """mutter: the pupil's keyboard and mouse are its remote desktop's virtual devices, which
    take keysyms and absolute places on the stream of its screen, and the screen is read from
    that stream. Mutter lists its windows to no other client: its X11 windows are read on its
    XWayland (the client list and the active window it keeps on the root), its native ones from
    what it tells their client (the client's Wayland log): which has the keyboard, and, from the
    pointer's place in a window as the pointer crosses it, where the window is."""

    BUTTON_LEFT = 0x110
    needs_client_log = True

    def press_key(self, keysym):
        code = keysym_code(keysym)
        for pressed in (True, False):
            self.remote.notify("NotifyKeyboardKeysym", "(ub)", (code, pressed))

    def click_at(self, x, y, press=True):
        self.native.moved(self.client_logs, (x, y))
        self.remote.notify("NotifyPointerMotionAbsolute", "(sdd)",
                           (self.remote.stream, float(x), float(y)))
        if press:
            # A hand holds the button down until after the program has heard the press, and a
            # pupil's click about a tenth of a second in all: mutter 43 lets a native window take
            # the keyboard (xdg-activation) only with the serial of the press itself, and Qt 6.4
            # asks with the serial of the last event it heard, the release's where the release
            # has come before the program acted on the press.
            native = {log: _size(log) for log in self.client_logs
                      if self.native.read_log(log).toplevels}
            self.remote.notify("NotifyPointerButton", "(ib)", (self.BUTTON_LEFT, True))
            if native:
                wait_step("the program to hear the press",
                          lambda: any(self.native.read_log(log).pressed_after(offset)
                                      for log, offset in native.items()), self,
                          seen=lambda: "no press in its Wayland log")
            time.sleep(CLICK_SECONDS)  # not a wait for anything: how long a click lasts
            self.remote.notify("NotifyPointerButton", "(ib)", (self.BUTTON_LEFT, False))

    def screen_pixels(self, x, y, width, height):
        return self.eyes.pixels(x, y, width, height)

    def windows(self):
        return self.x_windows() + [window for log, pid in self.client_logs.items()
                                   for window in self.native.of(log, pid)]

    def warnings(self, window_id):
        said = re.compile(rf"Window manager warning: .*\b{window_id:#x}\b")
        return [line for line in self.log.read_text(errors="replace").splitlines()
                if said.search(line)]

    def x_windows(self):
        """The X11 windows mutter manages on its XWayland, in the client list it keeps there,
        with the one it made active."""
        display = Display(self.x_display, self.x_env.get("XAUTHORITY"))
        try:
            active = display.active()
            found = []
            for window_id in display.property(None, "_NET_CLIENT_LIST") or []:
                window = display.window(window_id)
                # (None: gone while it was read.)
                if window is not None and window.shown:
                    found.append(Window(window.title or "", window.pid or 0, window.inner,
                                        window_id == active, False))
            return found
        finally:
            display.close()
