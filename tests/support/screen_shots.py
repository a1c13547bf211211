# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Pictures of an X display's screen or of one window, taken with ImageMagick's import once
they have stopped changing, and kept as files: the screenshots under docs/ and the benchmarks'
comparison of two builds' first frames.

  settled_picture(display_name, window="root")   PPM bytes, once two pictures taken a tenth of
                                                 a second apart are alike
  save(picture, path, crop=None)                 the picture as a file of path's kind (PNG),
                                                 cropped to (x, y, w, h) where given
"""

import subprocess
import time

from xsession import WAIT_SECONDS, Failure, wait_for

SETTLE_SECONDS = 0.1


def picture(display_name, window="root"):
    """What the window (an id, or "root") shows now, as a binary PPM."""
    shot = subprocess.run(["import", "-display", display_name, "-window", str(window), "ppm:-"],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False,
                          timeout=WAIT_SECONDS)
    if shot.returncode != 0 or not shot.stdout:
        raise Failure(f"import could not read window {window}: "
                      f"{shot.stderr.decode(errors='replace').strip()}")
    return shot.stdout


def settled_picture(display_name, window="root", timeout=WAIT_SECONDS, alive=()):
    last = [picture(display_name, window)]

    def settled():
        time.sleep(SETTLE_SECONDS)
        now = picture(display_name, window)
        if now == last[0]:
            return now
        last[0] = now
        return None

    return wait_for(f"the picture of window {window} to settle", settled, timeout=timeout,
                    seen=lambda: "it still changes", alive=alive)


def save(ppm, path, crop=None):
    cropping = []
    if crop is not None:
        x, y, w, h = crop
        cropping = ["+repage", "-crop", f"{w}x{h}+{x}+{y}", "+repage"]
    subprocess.run(["convert", "ppm:-", *cropping, str(path)], input=ppm, check=True,
                   timeout=WAIT_SECONDS)
