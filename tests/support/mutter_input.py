#!/usr/bin/python3
# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""A keyboard and a mouse for a headless mutter, which has neither, for the desktop checks.

Without a keyboard on its seat mutter gives no window the keyboard's focus, and a launcher has no
serial with which its activation token may bring a window forward. Through mutter's remote
desktop on the session bus this makes a virtual keyboard and pointer, prints "ready" once both
exist, and keeps them until its standard input closes.
"""

import sys

from gi.repository import Gio, GLib

REMOTE_DESKTOP = "org.gnome.Mutter.RemoteDesktop"
SESSION = REMOTE_DESKTOP + ".Session"
LEFT_SHIFT = 42  # evdev's code: a key that types nothing


def main() -> int:
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)

    def call(path: str, interface: str, method: str, args: GLib.Variant | None = None):
        return bus.call_sync(REMOTE_DESKTOP, path, interface, method, args, None,
                             Gio.DBusCallFlags.NONE, 5000, None)

    try:
        session = call("/org/gnome/Mutter/RemoteDesktop", REMOTE_DESKTOP, "CreateSession")[0]
        call(session, SESSION, "Start")
        # Mutter makes each device when it is first used.
        for pressed in (True, False):
            call(session, SESSION, "NotifyKeyboardKeycode",
                 GLib.Variant("(ub)", (LEFT_SHIFT, pressed)))
        call(session, SESSION, "NotifyPointerMotionRelative", GLib.Variant("(dd)", (0.0, 0.0)))
    except GLib.Error as error:
        print(f"mutter_input: mutter's remote desktop: {error.message}", file=sys.stderr)
        return 1
    print("ready", flush=True)
    # The session, and its devices, last as long as this connection to the bus.
    sys.stdin.read()
    return 0


if __name__ == "__main__":
    sys.exit(main())
