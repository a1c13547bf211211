#!/usr/bin/python3
# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The latest picture of a PipeWire video stream (a compositor's screen), for the desktop checks.

Usage: pipewire_eyes.py NODE   (PIPEWIRE_RUNTIME_DIR: where the stream's PipeWire daemon is)

Consumes the stream through GStreamer as its input "vedoznay-eyes:in_0" (linked to the stream by
whoever starts this, as a session manager would), prints "ready" once it has a picture, then
answers each line "X Y WIDTH HEIGHT" on its standard input with the pixels of that rectangle of
the latest picture: a line with their count, then that many bytes (4 a pixel, BGRx).
"""

import sys
import time

import gi

gi.require_version("Gst", "1.0")
from gi.repository import Gst  # noqa: E402

WAIT_SECONDS = 20


def main() -> int:
    Gst.init(None)
    pipeline = Gst.parse_launch(
        f"pipewiresrc path={int(sys.argv[1])} client-name=vedoznay-eyes always-copy=true ! "
        "videoconvert ! video/x-raw,format=BGRx ! "
        "appsink name=eyes max-buffers=1 drop=true sync=false")
    sink = pipeline.get_by_name("eyes")
    pipeline.set_state(Gst.State.PLAYING)
    deadline = time.monotonic() + WAIT_SECONDS
    while sink.get_property("last-sample") is None:
        if time.monotonic() > deadline:
            print("pipewire_eyes: no picture came", file=sys.stderr)
            return 1
        time.sleep(0.02)
    print("ready", flush=True)
    for line in sys.stdin:
        x, y, width, height = (int(word) for word in line.split())
        sample = sink.get_property("last-sample")
        stride = sample.get_caps().get_structure(0).get_value("width") * 4
        buffer = sample.get_buffer()
        ok, mapped = buffer.map(Gst.MapFlags.READ)
        if not ok:
            print("pipewire_eyes: the picture cannot be read", file=sys.stderr)
            return 1
        try:
            data = mapped.data
            pixels = b"".join(bytes(data[row * stride + x * 4:row * stride + (x + width) * 4])
                              for row in range(y, y + height))
        finally:
            buffer.unmap(mapped)
        sys.stdout.buffer.write(f"{len(pixels)}\n".encode() + pixels)
        sys.stdout.buffer.flush()
    pipeline.set_state(Gst.State.NULL)
    return 0


if __name__ == "__main__":
    sys.exit(main())
