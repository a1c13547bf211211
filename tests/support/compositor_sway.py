# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""sway as a Wayland compositor of the table of desktops, headless with its XWayland, and the
pupil's seat on it: wayvnc's virtual keyboard and pointer, played through its VNC socket
(vnc_input.py; keysyms, absolute places), the screen through grim, and the windows, their inner
areas and the keyboard's owner from sway's tree."""

import json
import os
import pwd
import shutil
import subprocess

from compositor import (Compositor, Window, client_env, ended_says, home_folder, log_file,
                        started, tail, wait_step)
from compositor_seat import keysym as keysym_code
from vnc_input import VncInput
from xsession import WAIT_SECONDS, Failure, Skip, wait_for


def start(processes, env, row, folder, fake_input=None, seat=True):
    """sway headless, with its XWayland, and with seat the pupil's keyboard and pointer on its
    seat, as SwayCompositor. (The fake-input tool is kwin's.)"""
    # sway refuses to run as root: it runs as the table's unprivileged user then, and the
    # check's own processes, root still, reach its sockets, which root may. It reaches its
    # folder and nothing else of the check's.
    owner = None
    as_user = []
    if os.geteuid() == 0 and row.unprivileged_user:
        owner = pwd.getpwnam(row.unprivileged_user)
        as_user = ["setpriv", f"--reuid={owner.pw_uid}", f"--regid={owner.pw_gid}",
                   "--clear-groups"]
        folder.chmod(0o711)
    home, runtime = home_folder(folder, "sway", owner)
    session = home / "session"
    me = pwd.getpwuid(os.geteuid()).pw_name
    # The row's rule for a window that asks for the keyboard. The session is written once
    # XWayland lets in the check's own user, where that is another than the compositor's.
    config = home / "config"
    config.write_text(
        f"focus_on_window_activation {row.activation_rule or 'urgent'}\n"
        "xwayland force\n"
        f"exec sh -c 'xhost +si:localuser:{me} >/dev/null && "
        f"echo \"$WAYLAND_DISPLAY $SWAYSOCK $DISPLAY\" >{session}.new && "
        f"mv {session}.new {session}'\n")
    if owner is not None:
        os.chown(config, owner.pw_uid, owner.pw_gid)
    sway_env = {"PATH": env.get("PATH", os.defpath), "HOME": str(home),
                "XDG_RUNTIME_DIR": str(runtime), **row.env}
    log = log_file(folder, "sway")
    process = started(processes, "sway", [*as_user, *row.argv, "--config", str(config)],
                      sway_env, log)

    def up():
        ended_says(process, log)
        fields = session.read_text().split() if session.exists() else []
        return fields if len(fields) == 3 else None

    wayland, sway_socket, x_display = wait_for("sway to start with XWayland", up,
                                               seen=lambda: f"no session yet; sway said: {tail(log, 6)}")
    desktop = SwayCompositor(row, process, runtime / wayland, x_display, {"DISPLAY": x_display}, log)
    desktop.sway_socket = sway_socket
    desktop.client_env = client_env(env, desktop, folder)
    # Headless, sway has no keyboard and no pointer: without them no client hears a key or a
    # click, and a tool that brings its own device for a moment (wtype) adds it to the seat
    # only as it types, before the window has bound a keyboard for it. (It gives a window the
    # keyboard's focus without them.)
    if seat:
        start_wayvnc(processes, desktop, folder)
    return desktop


class SwayCompositor(Compositor):
    """sway: the pupil's keyboard and mouse are wayvnc's virtual keyboard and pointer (wayvnc,
    a remote desktop server for wlroots compositors, keeps them on the seat for as long as it
    runs), played through its VNC socket; the screen is read with grim; the windows, their
    places and the keyboard's owner come from sway's tree."""

    def program_env(self, env, way):
        """As Compositor's, with the socket of sway's commands that sway sets for the programs of
        its session (SWAYSOCK), and Debian's sway hands to the session's launchers too."""
        return dict(super().program_env(env, way), SWAYSOCK=self.sway_socket)

    def press_key(self, keysym):
        self.vnc.key(keysym_code(keysym))

    def click_at(self, x, y):
        self.vnc.click(x, y)

    def screen_pixels(self, x, y, width, height):
        shot = subprocess.run(["grim", "-g", f"{x},{y} {width}x{height}", "-t", "ppm", "-"],
                              env=self.client_env, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, check=False, timeout=WAIT_SECONDS)
        if shot.returncode != 0:
            raise Failure(f"grim: {shot.stderr.decode(errors='replace').strip()}")
        return ppm_pixels(shot.stdout)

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


def ppm_pixels(ppm):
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


def start_wayvnc(processes, desktop, folder):
    """wayvnc on the compositor, on a Unix socket of the check's own, its input on."""
    if shutil.which("wayvnc") is None:
        raise Skip("wayvnc is not installed (Debian package wayvnc): sway's seat has no keyboard")
    socket = folder / "wayvnc.socket"
    process = processes.start("wayvnc", ["wayvnc", "--unix-socket", str(socket)],
                              desktop.client_env)

    def both_devices():
        ended_says(process, folder / "wayvnc.log")
        seats = desktop.tree("get_seats")
        return socket.exists() and all(seat["capabilities"] == 3 for seat in seats)

    wait_step("wayvnc's keyboard and pointer on sway's seat", both_devices, desktop,
              seen=lambda: f"seats: {desktop.tree('get_seats')}")
    desktop.vnc = VncInput(socket)
