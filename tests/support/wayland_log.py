# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a Wayland client says in its log (WAYLAND_DEBUG=client), read as data: its windows,
the requests it made of them, what the compositor told it, and what it said itself."""

import re


# The start of each line of a client's Wayland log: the time, in milliseconds.
WAYLAND_LINE = re.compile(r"\[ *[0-9]+\.[0-9]+\] ")


class ClientLog:
    """What a Wayland client's log (WAYLAND_DEBUG=client, on its standard error) says of its
    top-level windows: their surfaces, titles and sizes, the surface with the keyboard, and the
    pointer's places heard in them, each with the log's offset where it was heard; how many it
    ever asked for (toplevels_asked), the tokens it asked xdg-activation to activate a surface
    with (activations), and the lines it wrote itself (words). Read on from where it was left
    each time it is brought up to date."""

    def __init__(self, path):
        self.path = path
        self.toplevels = {}
        self.buffer_sizes = {}
        self.keyboard = None
        self.heard = []
        # The log's offsets where the client heard a button pressed.
        self.presses = []
        self.toplevels_asked = 0
        self.activations = []
        self.words = []
        self.offset = 0
        self.roles, self.live, self.buffers, self.pointer_in = {}, {}, {}, None

    @property
    def pointer(self):
        return [heard for heard in self.heard if heard[1] in self.toplevels]

    def update(self, ended=False):
        """Reads what has been written since; a line not yet ended is left for the next time,
        unless the client has ended."""
        with open(self.path, "rb") as text:
            text.seek(self.offset)
            for raw in text:
                if not raw.endswith(b"\n") and not ended:
                    break
                self.offset += len(raw)
                self._read(raw.decode(errors="replace"))
        return self

    def _read(self, line):
        roles, live, buffers, offset = self.roles, self.live, self.buffers, self.offset
        if not WAYLAND_LINE.match(line):
            if line.strip():
                self.words.append(line.rstrip("\n"))
        elif (found := re.search(r"get_xdg_surface\(new id xdg_surface@(\d+), "
                               r"wl_surface@(\d+)\)", line)):
            roles[found[1]] = found[2]
        elif (found := re.search(r"xdg_surface@(\d+)\.get_toplevel\(new id "
                                 r"xdg_toplevel@(\d+)\)", line)):
            key = (found[2], offset)
            self.toplevels_asked += 1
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
        elif (found := re.search(r"xdg_activation_v1@\d+\.activate\(\"(.*)\", wl_surface@\d+\)",
                                 line)):
            self.activations.append(found[1])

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
