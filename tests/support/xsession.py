# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""A desktop of a check's own: an X display, a session bus, the accessibility bus and its
registry, and the processes started on them, each ended when the check ends, however it ends."""

import ctypes
import os
import select
import signal
import subprocess
import time
import traceback
from pathlib import Path

WAIT_SECONDS = 20
POLL_SECONDS = 0.02

# A session bus that starts no service on demand: every service on it is one started here.
SESSION_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={folder}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""

class Skip(Exception):
    pass


class Failure(Exception):
    pass


class OutOfTime(Exception):
    """The check's own time ran out (give_up_after): not a failure a step may report and go on
    from, since every later step would run out too."""


def wait_for(what, condition, seen=None, timeout=WAIT_SECONDS, alive=()):
    """Polls condition until it returns something true, and returns that. On a time-out, seen()
    says what there was instead; where a process of alive ends first, says so."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        for process in alive:
            if process.poll() is not None:
                # It may have ended just after the condition was looked at, and by what the
                # condition awaits (a program's end).
                result = condition()
                if result:
                    return result
                raise Failure(f"{process.log_name} ended (status {process.returncode}) while "
                              f"waiting for {what}")
        if time.monotonic() > deadline:
            instead = f"; {seen()}" if seen is not None else ""
            raise Failure(f"timed out after {timeout} s waiting for {what}{instead}")
        time.sleep(POLL_SECONDS)


# How long a check that ran out of time has to end its desktop before it is stopped again.
LEAVING_SECONDS = 10


def give_up_after(seconds):
    """Has the check fail, with where it was, once it has run that long: a wait that cannot end
    (a read from a server that stopped answering) then reports itself and the check still ends
    its processes, where the test runner's own time-out would kill it with nothing said. The
    check's own limit is set under the runner's, and the check catches OutOfTime as a failure."""

    said = []

    def ran_out(_number, frame):
        where = " <- ".join(f"{Path(entry.filename).name}:{entry.lineno} {entry.name}"
                            for entry in reversed(traceback.extract_stack(frame)[-6:]))
        if said:
            raise OutOfTime(f"{said[0]}; and then stuck on its way out, in {where}")
        said.append(f"the check ran out of its {seconds} s, in {where}")
        # Once more, a little later, should what the check does on its way out wait on the same
        # server (closing its connection to a display that no longer answers).
        signal.alarm(LEAVING_SECONDS)
        raise OutOfTime(said[0])

    signal.signal(signal.SIGALRM, ran_out)
    signal.alarm(seconds)


def read_line(fd, timeout=WAIT_SECONDS):
    """The first line written to fd, or "" if the writer closed it or the time ran out."""
    data = b""
    deadline = time.monotonic() + timeout
    while b"\n" not in data:
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            return ""
        chunk = os.read(fd, 4096)
        if not chunk:
            return ""
        data += chunk
    return data.split(b"\n", 1)[0].decode()


class Processes:
    """Every process started here. Each also ends if this script is killed outright, and the
    ones they leave behind (the bus daemons, speech-dispatcher) are adopted here and ended."""

    def __init__(self, folder):
        self.folder = folder
        self.started = []
        # PR_SET_CHILD_SUBREAPER: orphaned descendants become children of this process.
        ctypes.CDLL(None, use_errno=True).prctl(36, 1, 0, 0, 0)

    def start(self, name, argv, env, stdout=subprocess.DEVNULL, pass_fds=(),
              stdin=subprocess.DEVNULL, cwd=None):
        with open(self.folder / f"{name}.log", "ab") as log:
            process = subprocess.Popen(["setpriv", "--pdeathsig", "TERM", "--", *argv], env=env,
                                       stdin=stdin, stdout=stdout, stderr=log,
                                       pass_fds=pass_fds, cwd=cwd)
        process.log_name = name
        self.started.append(process)
        return process

    @staticmethod
    def stop(process):
        """Ends the process with its stop_signal (SIGTERM unless it says another), and by force
        if it does not end within five seconds."""
        if process.poll() is None:
            process.send_signal(getattr(process, "stop_signal", signal.SIGTERM))
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        for stream in (process.stdin, process.stdout):
            if stream is not None:
                stream.close()

    def stop_all(self):
        for process in reversed(self.started):
            self.stop(process)
        for pid in self.adopted():
            self.end_adopted(pid)

    @staticmethod
    def adopted():
        me = str(os.getpid())
        for stat in Path("/proc").glob("[0-9]*/stat"):
            try:
                fields = stat.read_text().rsplit(")", 1)[1].split()
            except OSError:
                continue
            if fields[1] == me:
                yield int(stat.parent.name)

    @staticmethod
    def end_adopted(pid):
        for sig in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass
            deadline = time.monotonic() + 3
            while time.monotonic() < deadline:
                if os.waitpid(pid, os.WNOHANG)[0] == pid:
                    return
                time.sleep(POLL_SECONDS)

    def log_tail(self, process, lines=5):
        path = self.folder / f"{process.log_name}.log"
        text = path.read_text(errors="replace").strip() if path.exists() else ""
        return "\n".join(text.splitlines()[-lines:])


def start_display(processes, env, size="1024x768x24"):
    """Starts Xvfb on a display number it picks itself and returns the display's name."""
    ready_read, ready_write = os.pipe()
    xvfb = processes.start("xvfb", ["Xvfb", "-noreset", "-displayfd", str(ready_write),
                                    "-screen", "0", size, "-nolisten", "tcp"],
                           env, pass_fds=(ready_write,))
    os.close(ready_write)
    number = read_line(ready_read)
    os.close(ready_read)
    if not number:
        raise Skip("Xvfb did not start: " + processes.log_tail(xvfb))
    return f":{number}"


def start_session_bus(processes, env, folder):
    """Starts a session bus of the check's own and sets its address in env; returns it."""
    config = folder / "session.conf"
    config.write_text(SESSION_BUS_CONFIG.format(folder=folder))
    session = processes.start("session-bus", ["dbus-daemon", f"--config-file={config}", "--nofork",
                                              "--print-address=1"], env, stdout=subprocess.PIPE)
    session_address = read_line(session.stdout.fileno())
    if not session_address:
        raise Skip("the session bus did not start: " + processes.log_tail(session))
    env["DBUS_SESSION_BUS_ADDRESS"] = session_address
    return session_address


def start_buses(processes, env, folder):
    """Starts the session bus, the accessibility bus launcher and the registry, and sets the
    session bus's address in env. Clients find the accessibility bus through the session bus, as
    on a desktop: a Qt program given it in AT_SPI_BUS_ADDRESS connects but never registers."""
    from gi.repository import Gio, GLib

    session_address = start_session_bus(processes, env, folder)

    def connect(address):
        flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
                 Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        return Gio.DBusConnection.new_for_address_sync(address, flags, None, None)

    def call(bus, destination, path, interface, method, arguments=None):
        reply = bus.call_sync(destination, path, interface, method, arguments, None,
                              Gio.DBusCallFlags.NO_AUTO_START, WAIT_SECONDS * 1000, None)
        return reply.unpack()[0]

    def owned(bus, name, owner):
        if owner.poll() is not None:
            raise Skip(f"{owner.log_name} ended: {processes.log_tail(owner)}")
        return call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                    "NameHasOwner", GLib.Variant("(s)", (name,)))

    session_bus = connect(session_address)
    # As a desktop with its screen reader turned on says it: Qt's bridge starts only then.
    launcher = processes.start("at-spi-bus-launcher", [
        "/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1",
        "--screen-reader=1"], env)
    try:
        wait_for("the accessibility bus launcher",
                 lambda: owned(session_bus, "org.a11y.Bus", launcher))
        a11y_address = call(session_bus, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                            "GetAddress")
        a11y_bus = connect(a11y_address)
        registry = processes.start("at-spi2-registryd", ["/usr/libexec/at-spi2-registryd"],
                                   dict(env, AT_SPI_BUS_ADDRESS=a11y_address))
        wait_for("the accessibility registry",
                 lambda: owned(a11y_bus, "org.a11y.atspi.Registry", registry))
    except (Failure, GLib.Error) as error:
        raise Skip(f"the accessibility bus did not start: {error}") from error
    session_bus.close_sync(None)
    a11y_bus.close_sync(None)


