# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where mutter shows a client's native windows, which it tells no other client: from the
client's own Wayland log (wayland_log.py), which says its windows, their sizes and which has
the keyboard, and from the pointer's places in a window that the client hears as the pointer
crosses it. The first look at a new window moves the pointer across the screen (and back) until
the window has heard it, which may change what is under the pointer (a hover)."""

from pathlib import Path

from compositor import Window
from wayland_log import ClientLog
from xsession import Failure, wait_for


class NativeWindows:
    """The native windows of the clients whose logs are given, found through move(x, y), which
    moves the pointer there without a press; moved(logs, place) must hear of every move of the
    pointer, this one's and the pupil's. With no move, the windows are given without their
    places (inner None)."""

    def __init__(self, move):
        self.move = move
        self.pointer_at = None
        # Each move of the pointer, with how long each client's log was then.
        self.moves = []
        # Where each window's surface is, by its key in the log; and each title's last place.
        self.origins = {}
        self.places = {}
        self.logs_read = {}

    def moved(self, logs, place):
        self.pointer_at = place
        self.moves.append(({log: _size(log) for log in logs}, place))

    def of(self, log, pid):
        """The client's shown windows, each found on the screen first, as Window rows of
        process pid; a window not found is left out."""
        seen = self.read_log(log)
        if self.move is None:
            return [Window(toplevel["title"], pid, None, seen.keyboard == toplevel["surface"],
                           True) for toplevel in seen.toplevels.values()]
        if any(key not in self.origins and seen.margins(key) for key in seen.toplevels):
            self.find_origins(log, seen)
            seen = self.read_log(log)
        found = []
        for key, toplevel in seen.toplevels.items():
            if key not in self.origins or not seen.margins(key):
                continue
            width, height = seen.buffer_sizes[toplevel["surface"]]
            left, top = seen.margins(key)
            x, y = self.origins[key]
            self.places[toplevel["title"]] = (x, y, width, height)
            found.append(Window(toplevel["title"], pid,
                                (x + left, y + top, width - 2 * left, height - top - left),
                                seen.keyboard == toplevel["surface"], True))
        return found

    def read_log(self, log):
        log = Path(log)
        if log not in self.logs_read:
            self.logs_read[log] = ClientLog(log)
        return self.logs_read[log].update()

    def learn_origins(self, log):
        """Where the client's surfaces are, from the pointer's places in them that it heard:
        each place it heard after the pointer was moved somewhere is that somewhere."""
        seen = self.read_log(log)
        last = {}
        for offset, key, local in seen.pointer:
            moved = [place for sizes, place in self.moves if sizes.get(log, 0) <= offset]
            if not moved:
                continue
            origin = (moved[-1][0] - local[0], moved[-1][1] - local[1])
            # Mutter's first places on its stream, before the stream has settled, are not
            # where the pointer was sent: a place is taken once two motions in a row agree.
            if last.get(key) == origin and origin == (round(origin[0]), round(origin[1])):
                self.origins[key] = (round(origin[0]), round(origin[1]))
            last[key] = origin
        return seen

    def find_origins(self, log, seen):
        """Moves the pointer over the screen, from its middle outwards, on a grid finer than the
        smallest window not yet found, until the client has heard it move in each of its
        windows (or the screen is crossed), then back where it was. Over a window not yet
        found, the pointer moves on by a pixel until two places agree: mutter shows a window it
        has just mapped growing to its size, and its places in it are not yet the window's."""
        def missing():
            return [key for key in seen.toplevels
                    if key not in self.origins and seen.margins(key)]

        step = min(min(seen.buffer_sizes[seen.toplevels[key]["surface"]]) for key in missing())
        # Where a window of the same title was last found comes first: a box shown again.
        known = [(x + width // 2, y + height // 2) for title, (x, y, width, height) in
                 self.places.items() if any(seen.toplevels[key]["title"] == title
                                            for key in missing())]
        # Then the top left corner, where mutter 43 puts a native dialog (of a size not known
        # at its first configure): the middle of the window there, which the window covers
        # first as it grows. Then the middle of the screen outwards.
        for key in missing():
            width, height = seen.buffer_sizes[seen.toplevels[key]["surface"]]
            known.append((12 + width // 2, 1 + height // 2))
        grid = max(20, min(200, step - 4))
        back = self.pointer_at
        for x, y in known + _spiral(1024, 768, grid):
            if not missing():
                break
            for attempt in range(60):
                before = _size(log)
                self.move(x + attempt % 2, y + attempt // 2 % 2)
                try:
                    wait_for("the client to hear the pointer",
                             lambda: _size(log) > before and self.read_log(log).heard_after(before),
                             timeout=0.1)
                except Failure:
                    break
                seen = self.learn_origins(log)
                if seen.heard[-1][1] not in missing() and attempt > 0:
                    break
        if back is not None and back != self.pointer_at:
            self.move(*back)


def _size(path):
    try:
        return path.stat().st_size
    except OSError:
        return 0


def _spiral(width, height, step):
    middle = (width // 2, height // 2)
    places = [(x, y) for x in range(step // 2, width, step) for y in range(step // 2, height, step)]
    return sorted(places, key=lambda place: (place[0] - middle[0]) ** 2 +
                  (place[1] - middle[1]) ** 2)
