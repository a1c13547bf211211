# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Calls on a D-Bus bus through GLib, as the compositors' seats make them (mutter's remote
desktop and screen cast, kwin's scripts and screenshots), each bounded in time."""

from gi.repository import Gio, GLib

from xsession import WAIT_SECONDS


def connect(address):
    """A connection of its own to the bus at that address."""
    flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
             Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    return Gio.DBusConnection.new_for_address_sync(address, flags, None, None)


def call(bus, destination, path, interface, method, arguments=None, fds=None):
    """A method call's answer, unpacked; fds: a Gio.UnixFDList the call passes."""
    if fds is None:
        return bus.call_sync(destination, path, interface, method, arguments, None,
                             Gio.DBusCallFlags.NONE, WAIT_SECONDS * 1000, None).unpack()
    reply, _ = bus.call_with_unix_fd_list_sync(destination, path, interface, method, arguments,
                                               None, Gio.DBusCallFlags.NONE,
                                               WAIT_SECONDS * 1000, fds, None)
    return reply.unpack()


def variant(kind, values):
    return GLib.Variant(kind, values)
