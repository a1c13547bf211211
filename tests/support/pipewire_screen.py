# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""mutter's screen seen through PipeWire, as a remote desktop sees it: a PipeWire daemon of the
desktop's own, and the latest picture of mutter's stream of its screen on it."""

import os
import select
import shutil
import subprocess
import time
from pathlib import Path

from compositor import ended_says, wait_step
from xsession import WAIT_SECONDS, Failure, Skip, read_line, wait_for


def start_pipewire(processes, env, runtime, folder):
    """A PipeWire daemon of the desktop's own, its socket in runtime."""
    if shutil.which("pipewire") is None or shutil.which("pw-link") is None:
        raise Skip("PipeWire is not installed (Debian package pipewire): mutter's seat cannot "
                   "see its screen")
    pipewire_env = {"PATH": env.get("PATH", os.defpath), "XDG_RUNTIME_DIR": str(runtime),
                    "HOME": str(runtime.parent)}
    process = processes.start("pipewire", ["pipewire"], pipewire_env)
    socket = runtime / "pipewire-0"

    def up():
        ended_says(process, folder / "pipewire.log")
        return socket.is_socket()

    wait_for("PipeWire to start", up, alive=(process,))
    return process


class PipeWireEyes:
    """The latest picture of mutter's screen stream, from pipewire_eyes.py: its input linked to
    the stream's output by hand (pw-link), as a session manager would. (Consumed in this
    process instead, through the same GStreamer pipeline, the stream never agrees on a format
    with mutter 43.)"""

    def __init__(self, node, runtime, processes, desktop):
        self.link_env = dict(os.environ, PIPEWIRE_RUNTIME_DIR=str(runtime))
        # Mutter's stream offers its formats once its port is there.
        output = wait_step("mutter's stream on PipeWire", lambda: self.ports("-o", "mutter:"),
                           desktop)
        with open(processes.folder / "pipewire-eyes.log", "ab") as log:
            self.process = subprocess.Popen(
                ["setpriv", "--pdeathsig", "TERM", "--", str(Path(__file__).parent /
                                                             "pipewire_eyes.py"), str(node)],
                env=self.link_env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log)
        self.process.log_name = "pipewire-eyes"
        self.processes = processes
        processes.started.append(self.process)
        own = wait_step("the eyes' input on PipeWire",
                        lambda: self.ports("-i", "vedoznay-eyes:"), desktop,
                        alive=(self.process,))
        subprocess.run(["pw-link", output[0], own[0]], env=self.link_env, check=True,
                       stdout=subprocess.DEVNULL, timeout=WAIT_SECONDS)
        # Mutter agrees on the stream's format as it paints its next frame, which an idle
        # screen does not: the pointer, moved to the middle of the screen, has it paint.
        desktop.click_at(1024 // 2 + 1, 768 // 2, press=False)
        desktop.click_at(1024 // 2, 768 // 2, press=False)
        if read_line(self.process.stdout.fileno()) != "ready":
            raise Failure(f"no picture of mutter's screen: {processes.log_tail(self.process)}")

    def ports(self, direction, prefix):
        listed = subprocess.run(["pw-link", direction], env=self.link_env, check=False,
                                stdout=subprocess.PIPE, timeout=WAIT_SECONDS).stdout.decode()
        return [port.strip() for port in listed.splitlines() if port.strip().startswith(prefix)]

    def pixels(self, x, y, width, height):
        self.process.stdin.write(f"{x} {y} {width} {height}\n".encode())
        self.process.stdin.flush()
        # The answer, read within a deadline: a line with the count of bytes, then the bytes.
        deadline = time.monotonic() + WAIT_SECONDS
        answer = b""
        while b"\n" not in answer:
            answer += self._more(deadline)
        head, pixels = answer.split(b"\n", 1)
        if not head.strip().isdigit():
            raise Failure(f"pipewire_eyes answered {head[:40]!r}, not a count of bytes")
        while len(pixels) < int(head):
            pixels += self._more(deadline)
        return pixels[:int(head)]

    def _more(self, deadline):
        """What the eyes have written since, once they have written something before deadline."""
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([self.process.stdout], [], [], left)[0]:
            raise Failure(f"pipewire_eyes gave no picture within {WAIT_SECONDS} s")
        chunk = os.read(self.process.stdout.fileno(), 1 << 20)
        if not chunk:
            raise Failure(f"pipewire_eyes ended: {self.processes.log_tail(self.process)}")
        return chunk
