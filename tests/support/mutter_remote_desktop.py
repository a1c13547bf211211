# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""A keyboard, a pointer and a stream of the screen for a headless mutter, which has none,
through its remote desktop and screen cast on the session bus."""

from gi.repository import GLib

from bus_calls import call, connect, variant
from compositor import wait_step


class MutterRemoteDesktop:
    """A session of mutter's remote desktop on the session bus, with a stream of its screen
    (its PipeWire node, node) where stream is asked for: its virtual keyboard takes keysyms,
    its pointer absolute places on the stream (with none, only moves by so much). Mutter keeps
    the session, and its devices, as long as this connection to the bus."""

    REMOTE = "org.gnome.Mutter.RemoteDesktop"
    CAST = "org.gnome.Mutter.ScreenCast"
    LEFT_SHIFT = 42  # evdev's code: a key that types nothing

    def __init__(self, address, desktop, stream=True):
        self.bus = connect(address)
        names = (self.REMOTE, self.CAST) if stream else (self.REMOTE,)

        def owned():
            return all(call(self.bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                            "org.freedesktop.DBus", "NameHasOwner", variant("(s)", (name,)))[0]
                       for name in names)

        wait_step("mutter's remote desktop and screen cast on the bus", owned, desktop)
        (self.session,) = call(self.bus, self.REMOTE, "/org/gnome/Mutter/RemoteDesktop",
                               self.REMOTE, "CreateSession")
        self.stream = self.node = None
        if stream:
            self._stream(desktop)
        else:
            self.notify("Start")
        # Mutter makes each device when it is first used.
        for pressed in (True, False):
            self.notify("NotifyKeyboardKeycode", "(ub)", (self.LEFT_SHIFT, pressed))
        if not stream:
            self.notify("NotifyPointerMotionRelative", "(dd)", (0.0, 0.0))

    def _stream(self, desktop):
        """A stream of the screen for the session, which then starts."""
        (session_id,) = call(self.bus, self.REMOTE, self.session,
                             "org.freedesktop.DBus.Properties", "Get",
                             variant("(ss)", (self.REMOTE + ".Session", "SessionId")))
        (cast,) = call(self.bus, self.CAST, "/org/gnome/Mutter/ScreenCast", self.CAST,
                       "CreateSession",
                       variant("(a{sv})", ({"remote-desktop-session-id":
                                            GLib.Variant("s", session_id)},)))
        # The pointer is not drawn into the picture: the screen as the windows show it.
        (self.stream,) = call(self.bus, self.CAST, cast, self.CAST + ".Session",
                              "RecordMonitor",
                              variant("(sa{sv})", ("", {"cursor-mode": GLib.Variant("u", 0)})))
        nodes = []
        self.bus.signal_subscribe(self.CAST, self.CAST + ".Stream", "PipeWireStreamAdded",
                                  self.stream, None, 0,
                                  lambda *signal: nodes.append(signal[5].unpack()[0]))
        self.notify("Start")
        context = GLib.MainContext.default()

        def streaming():
            context.iteration(False)
            return nodes[0] if nodes else None

        self.node = wait_step("mutter's screen stream", streaming, desktop)

    def notify(self, method, kind=None, values=None):
        call(self.bus, self.REMOTE, self.session, self.REMOTE + ".Session", method,
             None if kind is None else variant(kind, values))
