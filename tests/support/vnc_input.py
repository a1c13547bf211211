# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""A keyboard and a pointer through a VNC server's Unix socket (wayvnc's, on sway)."""

import socket
import struct

from xsession import WAIT_SECONDS, Failure


class VncInput:
    """The keyboard and pointer of a VNC server, through its Unix socket: the RFB protocol's
    handshake without authentication, then its key and pointer events, with keysyms and
    places on the screen."""

    def __init__(self, path):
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
            self.socket.sendall(struct.pack(">BBxxI", 4, down, keysym))

    def click(self, x, y):
        # The pointer comes from a pixel beside the place, as a hand's does: on sway, a window
        # on XWayland that the pointer enters with the press itself hears it elsewhere.
        for buttons, place in ((0, (max(x - 1, 0), y)), (0, (x, y)), (1, (x, y)), (0, (x, y))):
            self.socket.sendall(struct.pack(">BBHH", 5, buttons, *place))
