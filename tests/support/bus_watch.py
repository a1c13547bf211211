# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The calls to org.freedesktop.Application.Activate on a session bus, as data: a monitor of the
bus (BecomeMonitor, through GDBus) hears each call and each reply as it comes, on the
connection's own thread, and pairs them. A copy that ends, or freezes, without handing over
leaves its call unanswered.

  ActivateCalls(address)   the monitor, from the moment it is made
    .made()                how many calls to Activate were made
    .answered()            how many of them were answered
    .close()
"""

import threading

from gi.repository import Gio, GLib

from xsession import WAIT_SECONDS


class ActivateCalls:
    def __init__(self, address):
        flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
                 Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        self.bus = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
        self.lock = threading.Lock()
        self.pending = set()
        self.calls = 0
        self.replies = 0
        self.bus.add_filter(self.heard)
        rules = ["type='method_call',member='Activate'", "type='method_return'", "type='error'"]
        self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                           "org.freedesktop.DBus.Monitoring", "BecomeMonitor",
                           GLib.Variant("(asu)", (rules, 0)), None, Gio.DBusCallFlags.NONE,
                           WAIT_SECONDS * 1000, None)

    def heard(self, _connection, message, incoming):
        if not incoming:
            return message
        kind = message.get_message_type()
        with self.lock:
            if kind == Gio.DBusMessageType.METHOD_CALL and message.get_member() == "Activate":
                self.pending.add((message.get_sender(), message.get_serial()))
                self.calls += 1
            elif kind == Gio.DBusMessageType.METHOD_RETURN:
                call = (message.get_destination(), message.get_reply_serial())
                if call in self.pending:
                    self.pending.discard(call)
                    self.replies += 1
        # Calls meant for others go no further: the connection would answer them, which a
        # monitor may not. Replies pass, the bus's to BecomeMonitor among them.
        return None if kind == Gio.DBusMessageType.METHOD_CALL else message

    def made(self):
        with self.lock:
            return self.calls

    def answered(self):
        with self.lock:
            return self.replies

    def close(self):
        self.bus.close_sync(None)
