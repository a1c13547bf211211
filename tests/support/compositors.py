#!/usr/bin/python3
# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Wayland compositors of the table of desktops (desktops.py): sway, mutter and
kwin_wayland, each headless with its XWayland, and a seat on each through which a check plays
the pupil, natively and on XWayland.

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
has any). The Compositor it returns (compositor.py) has row (the table's row: what its launcher
passes, row.launch_env(token, x11), and which X11 requests it honours), wayland_socket (a path:
WAYLAND_DISPLAY takes it), x_display and x_env (DISPLAY and the XAUTHORITY an X client needs
there), process, log, program_env(env, way) (the environment the session gives a program: no
DISPLAY natively, so it opens its own Wayland window; on mutter natively its Wayland traffic
logged, which the seat reads), seat(way, ...) (compositor_seat.py) and windows() (every window
shown, of both ways). Everything started is ended with the processes; fake_input is the tests'
fake-input tool (kwin's seat needs it).

Each compositor's module, named in its row, starts it and gives the seat its hands and eyes,
through the compositor, as a pupil's devices do, on both ways:
- compositor_sway.py: wayvnc's virtual keyboard and pointer, kept on the seat while it runs,
  played through its VNC socket (vnc_input.py; keysyms, absolute places); the screen through
  grim; windows, their inner areas and the keyboard's owner from sway's tree.
- compositor_mutter.py: its remote desktop's virtual keyboard (keysyms) and pointer (absolute
  places on a stream of its screen; mutter_remote_desktop.py), the screen from that stream
  through PipeWire (pipewire_screen.py, pipewire_eyes.py). Its X11 windows from its XWayland's
  root; its native ones from the program's own Wayland log (wayland_log.py) and the pointer's
  places heard in them (mutter_native_windows.py): the first look at a new native window moves
  the pointer across the screen (and back) until the window has heard it, which may change
  what is under the pointer (a hover). The stream's pictures may lag a frame or two: wait for
  a change, or for two looks alike, rather than compare one look.
- compositor_kwin.py: its fake input (kernel key codes, KERNEL_KEY_CODES; absolute places), the
  screen through ScreenShot2, windows and the active one from a script kwin runs.
Run alone, this module tries each seat on the program (keys, clicks and the screen seen to
work): compositors.py PROGRAM FAKE-INPUT [COMPOSITOR:WAY...].
"""

import importlib
import os
import shutil
import time
from pathlib import Path

import desktops
from compositor import WAYS
from xsession import Failure, Skip, wait_for


def start_compositor(processes, env, name, folder, fake_input=None, seat=True):
    """Starts that compositor of the table of desktops headless, with its XWayland and the
    pupil's keyboard and pointer on its seat, in a folder of its own under folder, through the
    module its row names; returns it (a compositor.Compositor) once all are up. mutter and kwin
    need env's session bus; kwin's seat needs the tests' fake-input tool (its path). Without
    seat, no hands and no eyes are put on the seat, only what the compositor needs to give a
    window the keyboard at all (a headless mutter's virtual keyboard), and the windows are
    listed without looking for their places where that takes the pointer (mutter's native
    ones). Skip where the compositor or XWayland is not installed."""
    row = desktops.compositor(name)
    if shutil.which("Xwayland") is None:
        raise Skip("Xwayland is not installed (Debian package xwayland)")
    if row.needs_session_bus and "DBUS_SESSION_BUS_ADDRESS" not in env:
        raise Failure(f"{name} needs a session bus: start_buses first")
    return importlib.import_module(row.module).start(processes, env, row, Path(folder),
                                                     fake_input=fake_input, seat=seat)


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
    rows = argv[3:] or [f"{name}:{way}" for name in desktops.COMPOSITORS for way in WAYS]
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
