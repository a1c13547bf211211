# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""A desktop of a test's own with Debian's screen reader on it, and what it was going to say.

An X display, a session bus, the accessibility bus and its registry, a window manager of the
desktops' table or none, speech-dispatcher with ALSA pointed at nothing, and Orca writing each
utterance to its debug log. Nothing is read from or written to the user's own files: every
folder the programs use lies in the session's own.
"""

import json
import os
import re
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
# pylint: disable=wrong-import-position
from desktops import start_window_manager, wait_until_managing  # noqa: E402
from xsession import (WAIT_SECONDS, Failure, Processes, Skip, start_buses,  # noqa: E402
                      start_display, wait_for)

# What a check takes from here: the session, and the harness's two outcomes besides a pass.
__all__ = ["Failure", "OrcaSession", "Skip", "Speech"]

# Speech goes through speech-dispatcher as on a pupil's desktop, to a module that says nothing,
# and any sound to ALSA's null device.
SPEECHD_CONFIG = """AudioOutputMethod "alsa"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
Timeout 30
"""
ALSA_CONFIG = "pcm.!default { type null }\nctl.!default { type hw card 0 }\n"

# Orca run from a namespace of the check's own, so that two changes can be made to it: its debug
# file is opened line-buffered, so that each utterance is in it as it is spoken; and it does not
# look for other copies of itself, which it does among all the user's processes: another check's
# Orca, or the user's own, runs in a session of its own and is no concern of this one. (With
# --replace, Orca would kill them.)
ORCA_LAUNCHER = """import builtins, sys
debug_file, real_open = sys.argv[1], builtins.open
def line_buffered(file, mode="r", *args, **kwargs):
    if file == debug_file and "w" in mode:
        return real_open(file, mode, 1, encoding="utf-8")
    return real_open(file, mode, *args, **kwargs)
builtins.open = line_buffered
sys.argv = ["orca", "--debug-file", debug_file, *sys.argv[2:]]
script = {"__name__": "orca_launched", "__file__": "/usr/bin/orca"}
with real_open("/usr/bin/orca", encoding="utf-8") as source:
    exec(compile(source.read(), "/usr/bin/orca", "exec"), script)
script["otherOrcas"] = lambda: []
sys.exit(script["main"]())
"""

# "SPEECH OUTPUT: 'text'", then the voice's name and settings, if any.
SPEECH_LINE = re.compile(r" - SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?\s*(?:\[?\{.*\}\]?)?\s*$")

class Speech:
    """What Orca was going to say, read from its debug log as it grows: a whole test's log is
    megabytes, and the checks read it at every poll."""

    def __init__(self, log_path):
        self.path = log_path
        self.read_up_to = 0  # the bytes read, up to the end of the last whole line
        self.said = []

    def utterances(self):
        if not self.path.exists():
            return []
        with open(self.path, "rb") as log:
            log.seek(self.read_up_to)
            new = log.read()
        whole = new[:new.rfind(b"\n") + 1]
        self.read_up_to += len(whole)
        for line in whole.decode("utf-8", errors="replace").splitlines():
            match = SPEECH_LINE.search(line)
            if match:
                self.said.append(match[1])
        return list(self.said)


class OrcaSession:
    """A desktop with Orca on it. Use as a context manager; every process ends on leaving."""

    def __init__(self, folder, orca_settings=None, language="ru", window_manager=None):
        self.folder = folder
        self.orca_settings = orca_settings or {}
        self.language = language
        # A row of the desktops' table, or None for a display with no window manager.
        self.window_manager = window_manager
        self.processes = Processes(folder)
        self.speech = Speech(folder / "orca-debug.out")
        self.orca = None
        self.managing = None
        self.env = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.processes.stop_all()
            raise
        return self

    def __exit__(self, *exc):
        self.processes.stop_all()

    def _folder(self, name):
        path = self.folder / name
        path.mkdir(mode=0o700, parents=True, exist_ok=True)
        return path

    def _start(self):
        home = self._folder("home")
        env = {"PATH": "/usr/bin:/bin", "HOME": str(home), "LANG": "C.UTF-8",
               "LANGUAGE": self.language, "XDG_RUNTIME_DIR": str(self._folder("runtime")),
               "XDG_CONFIG_HOME": str(self._folder("config")),
               "XDG_DATA_HOME": str(self._folder("data")),
               "XDG_CACHE_HOME": str(self._folder("cache")), "GSETTINGS_BACKEND": "memory"}
        (self._folder("config/speech-dispatcher") / "speechd.conf").write_text(SPEECHD_CONFIG)
        (home / ".asoundrc").write_text(ALSA_CONFIG)
        env["DISPLAY"] = start_display(self.processes, env)
        start_buses(self.processes, env, self.folder)
        self.env = env
        if self.window_manager is not None:
            self.managing = start_window_manager(self.processes, env, self.window_manager,
                                                 self.folder)
            wait_until_managing(self.processes, env, self.window_manager, self.managing)
        if not os.environ.get("NO_ORCA"):
            self._start_orca()

    def _start_orca(self):
        prefs = self._folder("orca")
        # No braille display here: Orca would try to reach one at every utterance.
        settings = {"enableBraille": False, **self.orca_settings}
        general = {"startingProfile": ["Default", "default"], **settings}
        (prefs / "user-settings.conf").write_text(json.dumps({
            "general": general,
            "profiles": {"default": {"profile": ["Default", "default"], **settings}},
            "pronunciations": {}, "keybindings": {}}))
        launcher = self.folder / "orca-launcher.py"
        launcher.write_text(ORCA_LAUNCHER)
        self.orca = self.processes.start(
            "orca", ["python3", str(launcher), str(self.speech.path), "--user-prefs", str(prefs)],
            self.env)
        self.wait("Orca to be ready", lambda: "ORCA: ATSPI registry initialized." in
                  self.log_text(), seen=lambda: self.processes.log_tail(self.orca))

    def log_text(self):
        path = self.speech.path
        return path.read_text(encoding="utf-8", errors="replace") if path.exists() else ""

    def wait(self, what, condition, seen=None, timeout=WAIT_SECONDS, alive=()):
        running = tuple(process for process in (self.orca, self.managing) if process is not None)
        return wait_for(what, condition, seen=seen, timeout=timeout, alive=(*running, *alive))

    def start(self, name, argv, extra_env=None):
        return self.processes.start(name, argv, dict(self.env, **(extra_env or {})))

    def xdotool(self, *args, check=True):
        """Runs xdotool on the session's display; its finished process, output in text."""
        return subprocess.run(["xdotool", *args], env=self.env, check=check, capture_output=True,
                              text=True, timeout=WAIT_SECONDS)

    def keyboard_window(self):
        """The X window with the keyboard, and its name, as a time-out tells them."""
        def output(*args):
            done = self.xdotool(*args, check=False)
            return (done.stdout or done.stderr).strip()
        window = output("getwindowfocus", "-f")
        return f"{window} «{output('getwindowname', window)}»"
