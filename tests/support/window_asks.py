# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The changes the design rules out that a window manager can be asked to make to the window,
by another program (as a pager or a taskbar asks) or by the window manager's own keys, and how
each shows in the window's events when it is carried out. The desktops' table says which ones
each window manager carries out (desktops.Desktop.honours); the checks see each of those take
effect, and each of the others come to nothing, before they judge the window."""

import time
from dataclasses import dataclass

from xsession import POLL_SECONDS, Failure

# How long an ask carried out may take to show, on a loaded machine.
EFFECT_SECONDS = 10
# How long a refused ask is watched for an effect that must not come: the effects of the asks
# carried out show within a tenth of that.
REFUSAL_SECONDS = 1.0


@dataclass(frozen=True)
class Ask:
    # The change's name in the desktops' table: minimise, maximise, full-screen or resize.
    change: str
    # What the report calls it.
    words: str
    # What the change is called once seen, and whether an event shows it: shows(event, window
    # id, its size before).
    effect: str
    shows: object
    # make(display, window id) asks for it; None where it is made by keys.
    make: object = None
    keys: tuple = ()
    # Whether the window comes back to where it was: a window manager that moved the window to
    # make room for a larger size may leave it where it moved it.
    back_in_place: bool = True


def _state(event, window_id, *names):
    return (event.window == window_id and event.kind == "property" and
            event.atom == "_NET_WM_STATE" and event.value is not None and
            any(name in event.value for name in names))


def _resized(event, window_id, size):
    return event.window == window_id and event.kind == "configure" and event.size != size


def minimise():
    return Ask("minimise", "asked to minimise it", "minimised",
               lambda event, window_id, size: (
                   (event.window == window_id and event.kind == "unmap") or
                   _state(event, window_id, "_NET_WM_STATE_HIDDEN")),
               lambda display, window_id: display.ask_minimise(window_id))


def maximise():
    return Ask("maximise", "asked to maximise it", "maximised",
               lambda event, window_id, size: (
                   _state(event, window_id, "_NET_WM_STATE_MAXIMIZED_VERT",
                          "_NET_WM_STATE_MAXIMIZED_HORZ") or _resized(event, window_id, size)),
               lambda display, window_id: display.ask_states(
                   window_id, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"))


def full_screen(keys=()):
    """Asked by another program, or, with keys, by the window manager's own keys."""
    shows = (lambda event, window_id, size: _state(event, window_id, "_NET_WM_STATE_FULLSCREEN")
             or _resized(event, window_id, size))
    if keys:
        return Ask("full-screen", f"{'+'.join(keys)} pressed on it", "full screen", shows,
                   keys=keys)
    return Ask("full-screen", "asked to show it full screen", "full screen", shows,
               lambda display, window_id: display.ask_states(window_id,
                                                             "_NET_WM_STATE_FULLSCREEN"))


def resize(width, height):
    return Ask("resize", f"asked to make it {width}x{height}", f"{width}x{height}",
               lambda event, window_id, size: (event.window == window_id and
                                               event.kind == "configure" and
                                               event.size == (width, height)),
               lambda display, window_id: display.ask_size(window_id, width, height),
               back_in_place=False)


def carried_out_by(row):
    """The asks that window manager carries out: by another program, and by its own keys."""
    asks = [minimise(), maximise(), full_screen(), resize(300, 200), resize(900, 700)]
    asks += [full_screen(keys) for change, keys in row.keys.items() if change == "full-screen"]
    return [ask for ask in asks if ask.change in row.honours]


def carry_out(ask, row, display, events, window, seat=None):
    """Makes the ask of the window (a Window read just before), watched by events from before
    it, and sees it take effect where the window manager of that table row carries it out,
    and come to nothing within REFUSAL_SECONDS where it refuses. Returns what was seen; raises
    Failure where the window manager did otherwise."""
    events.take()
    if ask.keys:
        seat.keys_together(*ask.keys)
    else:
        ask.make(display, window.id)
    size = window.inner[2:]
    seen = []

    def shown():
        seen.extend(events.take())
        return any(ask.shows(event, window.id, size) for event in seen)

    def what_came():
        kinds = sorted({event.kind if event.atom is None else event.atom for event in seen})
        return f"events since: {', '.join(kinds) or 'none'}"

    if ask.change in row.honours:
        deadline = time.monotonic() + EFFECT_SECONDS
        while not shown():
            if time.monotonic() > deadline:
                raise Failure(f"{row.name} did not carry out the ask ({ask.words}) within "
                              f"{EFFECT_SECONDS} s; {what_came()}")
            time.sleep(POLL_SECONDS)
        return f"{ask.effect}, then"
    deadline = time.monotonic() + REFUSAL_SECONDS
    while time.monotonic() < deadline:
        if shown():
            raise Failure(f"{row.name} carried out an ask ({ask.words}) that the desktops' "
                          f"table says it refuses: {ask.effect}; {what_came()}")
        time.sleep(POLL_SECONDS)
    return f"refused by {row.name}; still"
